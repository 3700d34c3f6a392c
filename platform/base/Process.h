#pragma once
// This process and others: its id, whether another one runs, how it keeps freed memory, ending at
// once, and the requests to end it (SIGINT, SIGTERM, SIGHUP).

#include <functional>

namespace plat::process {

// The id of this process.
long CurrentId();

// Whether process `pid` runs (also one of another user's, which cannot be signalled).
bool Runs(long pid);

// Keeps freed blocks of memory with the process for the next ones instead of handing them back
// to the system, also those made on other threads. Window surfaces and decoded pictures are
// blocks of megabytes, made and freed with every question (a picture is decoded on a thread of
// its own and freed on the UI thread); handed back, the next one costs a page fault for every 4
// KB written. Call it before the first of them is made (the program: first thing in main).
void KeepFreedMemory();

// Gives the calling thread `name` (at most 15 bytes are kept), which profilers, `top -H` and
// /proc/PID/task/*/comm show.
void NameThisThread(const char* name);

// Ends the process at once with `code`: no destructors, no buffers flushed.
[[noreturn]] void ExitNow(int code);

// From now on, a request to end the process (Ctrl+C, SIGTERM, SIGHUP) calls `on_request` with its
// signal number on a thread of its own, one request after the other, instead of ending the
// process. Call it once, before any other thread is made: the threads made later inherit the
// blocked signals, so only that thread takes them.
void HandleEndRequests(std::function<void(int signal)> on_request);

}  // namespace plat::process
