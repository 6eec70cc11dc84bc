#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The thread on which the platform SDK stand-ins do their work and make their callbacks, as the SDKs they stand
// for do on threads of their own, and the one hand-off of those callbacks to the main thread: a callback handed
// over runs at the start of the next frame, on the main thread, in the order handed. On virtual time the frame
// first waits until the SDK thread has done the work it was given, so every run brings the same callbacks in the
// same frames.
class SdkThread {
 public:
  // The SDK thread of the running engine, made on first use (main thread only).
  static SdkThread& Current();

  SdkThread();
  // Drops the work not yet done and joins the thread; callbacks not yet run are dropped.
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Runs `work` on the SDK thread, after the work given before it.
  void Run(std::function<void()> work);

  // Wraps `handler` so that a call from any thread runs it on the main thread at the start of a frame, with the
  // arguments of the call; a call made once `owner` or the engine has gone does nothing.
  template <class... Args>
  std::function<void(Args...)> ToMainThread(std::weak_ptr<const void> owner,
                                            std::type_identity_t<std::function<void(Args...)>> handler) {
    std::weak_ptr<Queue> queue = queue_;
    return [queue, owner = std::move(owner), handler = std::move(handler)](Args... args) {
      if (const auto target = queue.lock())
        target->Post([owner, handler, args...] {
          if (owner.lock()) handler(args...);
        });
    };
  }

  // Whether the calling thread is the SDK thread.
  bool OnSdkThread() const { return std::this_thread::get_id() == thread_.get_id(); }
  // Frame work: the callbacks handed over so far.
  void OnFrame();

 private:
  // The callbacks waiting for the main thread. Shared with the wrappers, which may outlive the engine.
  class Queue {
   public:
    void Post(std::function<void()> callback);
    // Swaps the waiting callbacks into `out` (empty on entry); no allocation while none waits.
    void Take(std::vector<std::function<void()>>& out);

   private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    // Whether `waiting_` has any, read without the lock: every frame asks.
    std::atomic<bool> any_{false};
  };
  void run();
  void waitIdle();

  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  std::vector<std::function<void()>> running_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> work_;
  // The work given and not yet done, read without the lock: every frame on virtual time waits for none.
  std::atomic<std::size_t> unfinished_{0};
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine
