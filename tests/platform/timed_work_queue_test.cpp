// The dispatchers' shared queue: the order it hands work out in, what it tells a dispatcher about
// wake-ups and batches, and how it drops work that posts more as it goes.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "sonavel/platform/timed_work_queue.hpp"

namespace sonavel::platform {
namespace {

using Milliseconds = std::chrono::milliseconds;
using Queue = TimedWorkQueue<Milliseconds>;

// Runs everything handed out for `now` (and, with `before`, posted before that mark).
void drain(Queue& queue, Milliseconds now, Queue::Sequence before = std::numeric_limits<Queue::Sequence>::max()) {
  while (auto entry = queue.popDue(now, before)) entry->work();
}

TEST(TimedWorkQueue, HandsOutByDueTimeThenByPostingAndTellsWhenTheFrontChanges) {
  Queue queue;
  std::string ran;
  auto tag = [&ran](char c) { return [&ran, c] { ran += c; }; };
  EXPECT_TRUE(queue.push(Milliseconds{20}, tag('c')));
  EXPECT_TRUE(queue.push(Milliseconds{10}, tag('a')));   // earlier: the new front
  EXPECT_FALSE(queue.push(Milliseconds{10}, tag('b')));  // same due time, posted later
  EXPECT_FALSE(queue.push(Milliseconds{30}, tag('d')));
  EXPECT_EQ(queue.nextDue(), Milliseconds{10});
  EXPECT_EQ(queue.size(), 4u);

  EXPECT_FALSE(queue.popDue(Milliseconds{9})) << "nothing is due before 10 ms";
  drain(queue, Milliseconds{20});
  EXPECT_EQ(ran, "abc");
  EXPECT_EQ(queue.nextDue(), Milliseconds{30});
  drain(queue, Milliseconds{30});
  EXPECT_EQ(ran, "abcd");
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(queue.nextDue());
}

TEST(TimedWorkQueue, ABatchLeavesWorkPostedAfterItsMarkForLater) {
  Queue queue;
  int ran = 0;
  queue.push(Milliseconds{0}, [&] { ++ran; });
  const Queue::Sequence mark = queue.nextSequence();
  queue.push(Milliseconds{0}, [&] { ++ran; });
  drain(queue, Milliseconds{0}, mark);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(queue.size(), 1u);
  // An entry at the front from after the mark stops the batch even with older work behind it.
  queue.push(Milliseconds{5}, [&] { ++ran; });
  EXPECT_FALSE(queue.popDue(Milliseconds{5}, mark));
  drain(queue, Milliseconds{5});
  EXPECT_EQ(ran, 3);
}

// Work that queues more work when it is destroyed, as an abandoned operation schedules its waiter.
struct Requeues {
  Queue* queue;
  int* destroyed;
  int more;
  ~Requeues() {
    ++*destroyed;
    if (more > 0) queue->push(Milliseconds{0}, [r = std::make_shared<Requeues>(queue, destroyed, more - 1)] {});
  }
};

TEST(TimedWorkQueue, ClearAndDestructionDropWhatDroppedWorkQueues) {
  int destroyed = 0;
  {
    Queue queue;
    queue.push(Milliseconds{100}, [r = std::make_shared<Requeues>(&queue, &destroyed, 3)] {});
    queue.clear();
    EXPECT_EQ(destroyed, 4);
    EXPECT_TRUE(queue.empty());
    queue.push(Milliseconds{100}, [r = std::make_shared<Requeues>(&queue, &destroyed, 2)] {});
  }
  EXPECT_EQ(destroyed, 7);
}

}  // namespace
}  // namespace sonavel::platform
