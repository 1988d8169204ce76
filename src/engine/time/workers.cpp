/*
 * Keeps started jobs in one list of threads; emptying that list joins them all.
 */
#include "engine/time/workers.h"

#include <thread>
#include <vector>

namespace Engine::Workers {
namespace {

std::vector<std::jthread> threads;

}  // namespace

void Start(std::function<void()> job) { threads.emplace_back(std::move(job)); }
void JoinAll() { threads.clear(); }

}  // namespace Engine::Workers
