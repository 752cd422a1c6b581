// Every unit-test process stops after a bound of CPU time that only a hang reaches: a
// test that spins is killed (SIGXCPU) and reported as failed, whatever else the machine
// is doing, while a slow test on a busy machine is never cut short by the wall clock.
#include <sys/resource.h>

#ifndef ROZIZI_CPU_SECONDS
#define ROZIZI_CPU_SECONDS 600
#endif

namespace {

const bool cpuLimited = [] {
    rlimit limit{};
    limit.rlim_cur = ROZIZI_CPU_SECONDS;
    limit.rlim_max = ROZIZI_CPU_SECONDS;
    return setrlimit(RLIMIT_CPU, &limit) == 0;
}();

}  // namespace
