#pragma once

#include <functional>
#include <list>
#include <stop_token>
#include <vector>

namespace dusk {

// Runs slow work on other threads and hands the results back to the main one.
class Background {
 public:
  using Completion = std::function<void()>;
  // Touches nothing of the game, gives up soon after a stop is requested, and returns what the main thread
  // is to do with the result. What it throws is thrown again there.
  using Work = std::function<Completion(std::stop_token)>;

  Background();
  ~Background();

  void run(Work work);

  // Waits for all work, so that the next frame delivers it. This makes simulated time repeatable.
  void settle();
  // Stops all work and drops its completions.
  void cancelAll();
  // The completions of the work that has finished, oldest first.
  std::vector<Completion> takeFinished();

 private:
  struct Job;
  std::list<Job> m_jobs;
};

}  // namespace dusk
