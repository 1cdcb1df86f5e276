/*
 * Runs HTTP transfers on a worker thread and hands their answers back on the main thread. Sending
 * adds a job to a shared list and wakes the worker, which attaches it to curl and stores the
 * answer; delivery then takes answered jobs off the list and runs their callbacks. The mutex
 * guards the list and the answers, and the caller's handle keeps a job wanted.
 */
#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/desktop/services.h"
#include "platform/desktop/transfer.h"

namespace platform {
namespace {

/// Runs all transfers on one thread, which starts with the first request.
class CurlHttp final : public PolledHttp {
 public:
  ~CurlHttp() override {
    if (!worker_.joinable()) return;
    worker_.request_stop();
    // Ends the poll at once instead of after up to a second.
    curl_multi_wakeup(multi_.get());
    worker_.join();
    // Only after the join may this thread touch the curl handles, and they must leave the multi
    // handle before either is destroyed.
    for (Job& job : jobs_) Detach(job);
  }

  HttpCall Send(HttpRequest request, HttpCallback callback) override {
    if (!worker_.joinable()) StartWorker();
    auto exchange = std::make_shared<HttpExchange>();
    exchange->callback = std::move(callback);
    const std::scoped_lock lock(mutex_);
    Job& job = jobs_.emplace_back(std::move(request), exchange);
    // A job that starts with an answer is never attached. Its callback still waits for the next
    // delivery, so it does not run inside this call.
    if (!Device().NetworkReachable()) job.answer = {.error = "the network is offline"};
    if (!job.transfer.Refusal().empty()) job.answer = {.error = job.transfer.Refusal()};
    curl_multi_wakeup(multi_.get());
    return HttpCall(std::move(exchange));
  }

  void Await(const HttpCall& call, std::chrono::milliseconds limit) override {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto anyAnswered = [this] { return std::ranges::any_of(jobs_, &Job::Answered); };
    while (call.InFlight()) {
      std::unique_lock lock(mutex_);
      // An answer to another call also ends the wait; it is delivered, and the loop goes on with
      // the same deadline.
      if (!answered_.wait_until(lock, deadline, anyAnswered)) return;
      // Delivery takes the same mutex, which cannot be locked twice.
      lock.unlock();
      Deliver();
    }
  }

  void Deliver() override {
    // Needs no lock, since only this thread changes the list's length.
    if (jobs_.empty()) return;
    std::list<Job> ended;
    {
      const std::scoped_lock lock(mutex_);
      for (auto job = jobs_.begin(); job != jobs_.end();) {
        // Taken first, because the splice moves this node into the other list.
        const auto next = std::next(job);
        if (job->Answered()) ended.splice(ended.end(), jobs_, job);
        job = next;
      }
    }
    // The lock is free by now, so a callback may send a new request.
    for (Job& job : ended) {
      const auto exchange = job.exchange.lock();
      if (!exchange) continue;
      exchange->response = std::move(*job.answer);
      exchange->done = true;
      if (const auto callback = std::exchange(exchange->callback, {})) callback(exchange->response);
    }
  }

  bool Busy() const override {
    return std::ranges::any_of(jobs_, [](const Job& job) { return !job.exchange.expired(); });
  }

 private:
  /// Only the main thread adds and removes jobs. The worker is done with one when it has an answer.
  struct Job {
    Job(HttpRequest request, std::weak_ptr<HttpExchange> owner)
        : transfer(std::move(request)), exchange(std::move(owner)) {}
    bool Answered() const { return answer.has_value(); }

    Transfer transfer;
    // Weak, so that dropping the call cancels the job.
    std::weak_ptr<HttpExchange> exchange;
    bool attached = false;
    std::optional<HttpResponse> answer;
  };

  void StartWorker() {
    // Runs once per process, before the first transfer is made.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    worker_ = std::jthread([this](std::stop_token stop) {
      // Dropping a call does not wake the worker, so this bounds how long a cancelled transfer
      // goes on.
      constexpr int kCancelCheckMs = 1000;
      while (!stop.stop_requested()) {
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        TendJobs();
        curl_multi_poll(multi_.get(), nullptr, 0, kCancelCheckMs, nullptr);
      }
    });
  }

  void TendJobs() {
    const std::scoped_lock lock(mutex_);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      const auto easy = [](const Job& job) { return job.transfer.Easy(); };
      Job& job = *std::ranges::find(jobs_, message->easy_handle, easy);
      // The result is read before the handle is removed, which would invalidate the message.
      End(job, job.transfer.Finish(message->data.result));
    }
    for (Job& job : jobs_) {
      if (job.Answered()) continue;
      // Tested before attaching, so a request cancelled early is never sent.
      if (job.exchange.expired()) {
        End(job, {.error = "cancelled"});
      } else if (!std::exchange(job.attached, true)) {
        curl_multi_add_handle(multi_.get(), job.transfer.Easy());
      }
    }
  }

  void End(Job& job, HttpResponse answer) {
    Detach(job);
    job.answer = std::move(answer);
    answered_.notify_one();
  }

  void Detach(Job& job) {
    if (std::exchange(job.attached, false)) curl_multi_remove_handle(multi_.get(), job.transfer.Easy());
  }

  // Declared before the jobs, so it is destroyed after them.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
  std::mutex mutex_;
  std::condition_variable answered_;
  std::list<Job> jobs_;
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<PolledHttp> MakeCurlHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace platform
