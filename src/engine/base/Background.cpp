/*
 * Runs each piece of work on a thread of its own and keeps the completion it returns until
 * `takeFinished` hands it to the caller to run.
 */
#include "engine/base/Background.h"

#include <atomic>
#include <exception>
#include <thread>

namespace dusk {

struct Background::Job {
  Completion completion;
  std::atomic<bool> finished = false;
  std::jthread thread;  // Last, so that it is joined before what it writes to goes.
};

Background::Background() = default;
Background::~Background() { cancelAll(); }

void Background::run(Work work) {
  Job& job = m_jobs.emplace_back();
  job.thread = std::jthread([&job, work = std::move(work)](std::stop_token stop) {
    try {
      job.completion = work(stop);
    } catch (...) {
      // An error in the work is thrown again where the completion is called.
      job.completion = [error = std::current_exception()] { std::rethrow_exception(error); };
    }
    // Set last, since `takeFinished` reads the completion as soon as it sees this.
    job.finished = true;
  });
}

void Background::settle() {
  for (Job& job : m_jobs) {
    if (job.thread.joinable()) job.thread.join();
  }
}

void Background::cancelAll() {
  // All are asked to stop before clearing joins them one by one, so they wind down together.
  for (Job& job : m_jobs) job.thread.request_stop();
  m_jobs.clear();
}

std::vector<Background::Completion> Background::takeFinished() {
  std::vector<Completion> completions;
  m_jobs.remove_if([&](Job& job) {
    if (!job.finished) return false;
    if (job.completion) completions.push_back(std::move(job.completion));
    return true;
  });
  return completions;
}

}  // namespace dusk
