#pragma once
// The network wait and user input: windows repaint while a request waits, input waits for the
// request's end (HeldInput.cpp says how).

// Lets windows repaint while a network request waits, without running any handler inside
// another: user input stays queued until the request is over, and runs at the next
// ProcessPendingEvents or as soon as the loop around the request would wait.
void InstallNetWaitHook();
// Runs the handlers of the events that have queued up, user input held back by an earlier
// network wait included, then returns.
void ProcessPendingEvents();
