# Read by ctest after the services' tests are listed.
set_tests_properties(services.ServicesTest.SlowReadersOfALargeAnswerAreDroppedAndStallNoOne PROPERTIES RUN_SERIAL TRUE)
