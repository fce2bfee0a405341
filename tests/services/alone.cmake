# Read by ctest after the services' tests are listed.
set_tests_properties(services.ServicesTest.SlowReadersOfALargeAnswerAreDroppedAndStallNoOne
                     services.ServicesTest.SlowReadersOfManyLargeDocumentsStayWithinTheBoundOfAnswers
                     services.ServicesTest.ReadsThatWaitForAChangeMakeRoomForOthers
                     services.ServicesTest.ReadsThatWaitForAChangeAndLeaveTheirAnswersUnreadMakeRoomForOthers
                     services.ServicesTest.NoLargeAnswerIsMadeForReadersThatHungUp
                     services.ServicesTest.IdleLinksLeaveRoomForAnswersAndForTheGamesFiles PROPERTIES RUN_SERIAL TRUE)
