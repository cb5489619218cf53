#pragma once
// Process-wide knobs of the network layer: the wait hook, time-outs and cancellation.

#include <cstddef>
#include <functional>
#include <string>

struct HttpTimeouts {
    long connectMs = 10'000;  // connect phase of one request
    long totalMs = 60'000;    // the whole request, redirects included
};

// Stand-ins for WinINet's own time-outs in the notice fetch.
struct WinInetTimeouts {
    long connectMs = 60'000;  // until the answer's headers are in
    long stallMs = 30'000;    // a body that delivers nothing for this long has ended
};

// The most decoded body bytes a request takes. A page or answer past its bound has failed; the
// notice ends at its bound as if the server had ended it there.
struct BodyBounds {
    std::size_t pageBytes = std::size_t{32} << 20;
    std::size_t noticeBytes = std::size_t{1} << 20;
};

// Called every few tens of milliseconds while a transfer waits, so that the caller can keep its
// windows painted. The app sets it to process paint events only, never user input.
void SetWaitHook(std::function<void()> hook);
void CallWaitHook();

void SetHttpTimeouts(const HttpTimeouts& timeouts);
HttpTimeouts CurrentHttpTimeouts();
void SetWinInetTimeouts(const WinInetTimeouts& timeouts);
WinInetTimeouts CurrentWinInetTimeouts();

void SetBodyBounds(const BodyBounds& bounds);
BodyBounds CurrentBodyBounds();

// A PEM file of certificate authorities to trust in place of the system's store; empty (the
// default): the system's store. Tests and benchmarks point it at their local server's certificate.
void SetTrustedCaFile(std::string path);
std::string CurrentTrustedCaFile();

// Ends every transfer under way and every later one at once with what it has (the program is
// closing). ResetCancellation undoes it (tests).
void CancelAllTransfers();
void ResetCancellation();
bool TransfersCancelled();
