// A root object that shows when it was stored only in part.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

struct LedgerData {
    int Count = 0;
    // Long enough to span several pages of the device copy.
    std::string Copies;

    void Advance() { Copies = CopiesOf(++Count); }
    bool IsWhole() const { return Copies == CopiesOf(Count); }
    static std::string CopiesOf(int count) { return std::string(6000, static_cast<char>('a' + count % 26)); }
};
BOOST_DESCRIBE_STRUCT(LedgerData, (), (Count, Copies))
