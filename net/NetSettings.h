#pragma once
// Process-wide knobs of the network layer: the wait hook, time-outs and cancellation.

#include <functional>
#include <string>

struct HttpTimeouts {
    long connectMs = 10'000;   // connect phase of one request
    long totalMs = 60'000;     // the whole request, redirects included
};

// Stand-ins for WinINet's own time-outs in the notice fetch.
struct WinInetTimeouts {
    long connectMs = 60'000;   // until the answer's headers are in
    long stallMs = 30'000;     // a body that delivers nothing for this long has ended
};

// Called every few tens of milliseconds while a transfer waits, so that the caller can keep its
// windows painted. The app sets it to process paint events only, never user input.
void SetWaitHook(std::function<void()> hook);
void CallWaitHook();

void SetHttpTimeouts(const HttpTimeouts& timeouts);
HttpTimeouts CurrentHttpTimeouts();
void SetWinInetTimeouts(const WinInetTimeouts& timeouts);
WinInetTimeouts CurrentWinInetTimeouts();

// A PEM file of certificate authorities to trust in place of the system's store; empty (the
// default): the system's store. Tests and benchmarks point it at their local server's certificate.
void SetTrustedCaFile(std::string path);
std::string CurrentTrustedCaFile();

// Ends every transfer under way and every later one at once with what it has (the program is
// closing). ResetCancellation undoes it (tests).
void CancelAllTransfers();
void ResetCancellation();
bool TransfersCancelled();
