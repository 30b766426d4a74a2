#include "tests/support/ProgramResets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace support {

namespace {

// Made on first use: the registrations run while the program starts.
std::vector<ProgramReset> &resets()
{
    static std::vector<ProgramReset> list;
    return list;
}

// gtest tells its listeners of a test before it makes the test's fixture.
class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { RunResets(); }
};

} // namespace

bool RegisterReset(ProgramReset reset)
{
    if (std::find(resets().begin(), resets().end(), reset) == resets().end())
        resets().push_back(reset);
    return true;
}

void RunResets()
{
    for (ProgramReset reset : resets())
        reset();
}

void ResetBeforeEveryTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}

} // namespace support
