/*
 * Keeps one process-wide atomic count; relaxed order is enough, as no other data is published
 * through it.
 */
#include "engine/failed_reads.h"

#include <atomic>

namespace brennic::engine {
namespace {

std::atomic<int64_t> failedReads{0};

}  // namespace

int64_t FailedDeviceReads() { return failedReads.load(std::memory_order_relaxed); }

void NoteFailedDeviceRead() { failedReads.fetch_add(1, std::memory_order_relaxed); }

}  // namespace brennic::engine
