#include "solve/prober.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <csignal>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/time/workers.h"
#include "presentation/screens/director/director.h"

namespace Solve {
namespace {

/// Copies of copies along one line of exploration, at most: each generation makes the next copy
/// dearer. What lies deeper waits for a later round, which plays the way there again.
constexpr int kDeepest = 12;

/// The copy played its part, got stuck on the way, or failed after it had taken on a state.
enum Status { kDone = 0, kStuck = 1, kBroken = 2 };

[[noreturn]] void Fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

/// Runs `work` in a copy of this process, which ends with the status that `work` returns.
/// Whatever it throws ends the copy with 1.
template <class Work>
pid_t Fork(Work work) {
  Engine::Workers::JoinAll();  // Threads are not copied.
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) Fail("cannot fork");
  if (child > 0) return child;
  // A copy ends with the one that made it, so that a search that is stopped leaves nothing behind.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) < 0 || getppid() != parent) _exit(kBroken);
  int status = 1;
  try {
    status = work();
  } catch (...) {
  }
  _exit(status);
}

/// The exit status of a copy.
int Wait(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) Fail("cannot wait for a copy");
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

bool IsReading() {
  const Drov::ScreenBehaviour* overlay = Drov::Director::Overlay();
  return overlay && (overlay->Name() == Drov::DirectorMap::INTERACTION_DIALOG ||
                     overlay->Name() == Drov::DirectorMap::POPUP);
}

/// A temporary file that every copy appends whole records to.
class Records {
 public:
  Records() : file_(std::tmpfile(), std::fclose) {
    if (!file_) Fail("no temporary file");
    if (fcntl(Descriptor(), F_SETFL, O_APPEND) < 0) Fail("cannot append to a temporary file");
  }

  int Descriptor() const { return fileno(file_.get()); }

  template <class Record>
  static void Write(int file, const Record& record) {
    if (write(file, &record, sizeof record) != sizeof record) Fail("cannot write a record");
  }

  template <class Record>
  std::vector<Record> ReadAll() const {
    const off_t size = lseek(Descriptor(), 0, SEEK_END);
    if (size < 0) Fail("cannot read the records");
    std::vector<Record> records(static_cast<std::size_t>(size) / sizeof(Record));
    const auto bytes = static_cast<ssize_t>(records.size() * sizeof(Record));
    if (pread(Descriptor(), records.data(), bytes, 0) != bytes) Fail("cannot read the records");
    return records;
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace

/// The states seen so far and the processes that may still start, in memory that all copies
/// share. An open-addressed table of keys, which are never 0.
struct Prober::Shared {
  std::size_t mask = 0;
  std::size_t most = 0;
  std::size_t count = 0;
  int idle = 0;
  bool hasGivenUp = false;

  static Shared* Make(std::size_t most, int jobs) {
    const std::size_t slots = std::bit_ceil(most * 2 + 64);
    void* memory =
        mmap(nullptr, Bytes(slots), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) Fail("no memory for the states");
    auto* shared = new (memory) Shared;
    shared->mask = slots - 1;
    shared->most = most;
    shared->idle = jobs;
    return shared;
  }

  static void Free(Shared* shared) { munmap(shared, Bytes(shared->mask + 1)); }

  enum class Claim { kFirst, kSeen, kFull };

  Claim Add(std::uint64_t key) {
    std::uint64_t* slots = reinterpret_cast<std::uint64_t*>(this + 1);
    for (std::size_t at = key & mask;; at = (at + 1) & mask) {
      std::atomic_ref slot(slots[at]);
      std::uint64_t seen = slot.load(std::memory_order_acquire);
      if (seen == key) return Claim::kSeen;
      if (seen != 0) continue;
      if (std::atomic_ref(count).load() >= most) return Claim::kFull;
      if (slot.compare_exchange_strong(seen, key)) {
        std::atomic_ref(count).fetch_add(1);
        return Claim::kFirst;
      }
      if (seen == key) return Claim::kSeen;
    }
  }

  /// A process may start beside the others.
  bool TakeJob() {
    std::atomic_ref jobs(idle);
    for (int free = jobs.load(); free > 0;) {
      if (jobs.compare_exchange_weak(free, free - 1)) return true;
    }
    return false;
  }
  void GiveBackJob() { std::atomic_ref(idle).fetch_add(1); }
  void GiveUp() { std::atomic_ref(hasGivenUp).store(true); }

 private:
  static std::size_t Bytes(std::size_t slots) {
    return sizeof(Shared) + slots * sizeof(std::uint64_t);
  }
};

Prober::Prober(Replay::Session& session, Replay::Player& player,
               std::vector<std::string_view> inputs, int jobs)
    : session_(session), player_(player), inputs_(std::move(inputs)), jobs_(jobs) {}

std::vector<Sight> Prober::Try(std::span<const Route> routes, const Look& look) {
  std::vector<std::pair<pid_t, Records>> jobs;
  const std::size_t share = (routes.size() + jobs_ - 1) / jobs_;
  for (std::size_t first = 0; first < routes.size(); first += share) {
    Records reports;
    const pid_t job = Fork([&] {
      Walk(routes.subspan(first, std::min(share, routes.size() - first)), first, 0,
           reports.Descriptor(), look);
      return kDone;
    });
    jobs.emplace_back(job, std::move(reports));
  }

  std::vector<Sight> outcomes(routes.size());
  for (const auto& [job, reports] : jobs) {
    Wait(job);
    for (const auto& [index, sight] : reports.ReadAll<std::pair<std::size_t, Sight>>()) {
      outcomes.at(index) = sight;
    }
  }
  return outcomes;
}

/// The game has played the first `depth` inputs, which all these routes share.
void Prober::Walk(std::span<const Route> routes, std::size_t firstIndex, std::size_t depth,
                  int file, const Look& look) {
  while (!routes.empty()) {
    const std::uint8_t input = routes[0][depth];
    const std::size_t alike =
        std::ranges::find_if(routes, [&](const Route& r) { return r[depth] != input; }) -
        routes.begin();
    const auto follow = [&] {
      const int taps = Play(input);
      if (depth + 1 < routes[0].size()) {
        Walk(routes.first(alike), firstIndex, depth + 1, file, look);
        return kDone;
      }
      Sight sight = look();
      sight.taps = static_cast<std::uint8_t>(taps);
      Records::Write(file, std::pair(firstIndex, sight));
      return kDone;
    };
    // The last branch needs no copy: nothing comes after it.
    if (alike == routes.size()) {
      follow();
      return;
    }
    Wait(Fork(follow));
    routes = routes.subspan(alike);
    firstIndex += alike;
  }
}

std::vector<Step> Prober::Explore(std::span<const Route> starts,
                                  std::span<const std::uint64_t> known, const Look& look,
                                  std::size_t most, bool withoutDamage) {
  shared_ = Shared::Make(std::max(most, known.size()), jobs_);
  for (const std::uint64_t key : known) shared_->Add(key);
  Records steps;
  std::size_t running = 0;
  const auto finishOne = [&] {
    int status = 0;
    if (wait(&status) < 0) Fail("cannot wait for a copy");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kDone) shared_->GiveUp();
    --running;
  };
  for (const Route& start : starts) {
    // Each start takes a job, once one is free.
    while (!shared_->TakeJob()) finishOne();
    Fork([&] {
      try {
        for (const std::uint8_t input : start) Play(input);
        Branch(look(), 0, steps.Descriptor(), look, withoutDamage);
      } catch (...) {
        shared_->GiveUp();
      }
      shared_->GiveBackJob();
      return kDone;
    });
    ++running;
  }
  while (running > 0) finishOne();
  hasGivenUp_ = shared_->hasGivenUp;
  Shared::Free(std::exchange(shared_, nullptr));
  return steps.ReadAll<Step>();
}

/// Tries each input from here, in a copy that goes on from where it leads if no other got
/// there first. A copy starts beside this one while there are jobs to spare; otherwise this one
/// waits for it.
void Prober::Branch(const Sight& here, int generation, int file, const Look& look,
                    bool withoutDamage) {
  std::vector<std::pair<pid_t, std::uint8_t>> beside;
  const auto finish = [&](pid_t child, std::uint8_t input) {
    const int status = Wait(child);
    if (status == kStuck) {
      Records::Write(file, Step{.from = here.key, .to = {}, .input = input});
    } else if (status != kDone) {
      shared_->GiveUp();
    }
  };
  // The last input is played here, after all the others: nothing comes after it.
  const auto last = static_cast<std::uint8_t>(inputs_.size() - 1);
  const Sight from = here;
  for (std::uint8_t input = 0; input < last; ++input) {
    const bool holdsJob = shared_->TakeJob();
    const pid_t child = Fork([&] {
      const int status = TryInput(from, input, generation + 1, file, look, withoutDamage);
      if (holdsJob) shared_->GiveBackJob();
      return status;
    });
    if (holdsJob) {
      beside.emplace_back(child, input);
    } else {
      finish(child, input);
    }
  }
  int status = kStuck;
  try {
    status = TryInput(from, last, generation, file, look, withoutDamage);
  } catch (...) {
  }
  if (status == kStuck) Records::Write(file, Step{.from = from.key, .to = {}, .input = last});
  if (status == kBroken) shared_->GiveUp();
  for (const auto& [child, input] : beside) finish(child, input);
}

int Prober::TryInput(const Sight& here, std::uint8_t input, int generation, int file,
                     const Look& look, bool withoutDamage) {
  const int taps = Play(input);
  Step step{.from = here.key, .to = look(), .input = input};
  step.to.taps = static_cast<std::uint8_t>(taps);
  if (withoutDamage && step.to.health < here.health) return kDone;
  const Shared::Claim claim = shared_->Add(step.to.key);
  if (claim == Shared::Claim::kFull) {
    shared_->GiveUp();
    return kDone;
  }
  step.isFirst = claim == Shared::Claim::kFirst;
  const bool goesOn = step.isFirst && step.to.isPlaying && !step.to.isWayOn;
  step.isPutOff = goesOn && generation >= kDeepest;
  Records::Write(file, step);
  if (!goesOn || step.isPutOff) return kDone;
  try {
    Branch(step.to, generation, file, look, withoutDamage);
  } catch (...) {
    return kBroken;
  }
  return kDone;
}

int Prober::Play(std::uint8_t input) {
  constexpr int kMostTaps = 60;
  player_.Make(inputs_.at(input));
  session_.Settle();
  int taps = 0;
  for (; taps < kMostTaps && IsReading(); ++taps) {
    player_.Make("tap");
    session_.Settle();
  }
  return taps;
}

}  // namespace Solve
