#pragma once
// This process's memory as the kernel counts it, for the checks and benchmarks that bound it.

// A field of /proc/self/status in KiB ("VmRSS": in use now, "VmHWM": the peak so far); -1 when
// it cannot be read.
long ProcessStatusKiB(const char* field);
