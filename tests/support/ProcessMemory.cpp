/*
 * Scans /proc/self/status word by word for the field name plus its colon, then reads the number
 * after it.
 */
#include "support/ProcessMemory.h"

#include <fstream>
#include <string>

long ProcessStatusKiB(const char* field) {
    const std::string key = std::string(field) + ":";
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    return -1;
}
