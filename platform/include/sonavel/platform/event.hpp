// Events with the platform's attach and detach rules: attaching adds one subscription (the same
// handler attached twice runs twice), detaching removes one equal subscription if there is one.
// A handler made from an object and a member function equals any other handler made from the same
// pair, so that code can detach a handler by naming it and attach it again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace sonavel::platform {

// Identifies one subscription; 0 is no subscription.
struct EventToken final {
  std::uint64_t value = 0;
  friend bool operator==(EventToken, EventToken) = default;
};

template <class... Args>
class Handler final {
 public:
  // A handler from any callable; it equals only its own copies.
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::remove_cvref_t<F>, Handler>)
      Handler(F function)  // NOLINT(google-explicit-constructor): handlers read like the platform's
      : call_(std::move(function)), key_(std::make_shared<Key>()) {}

  // A handler that calls `method` on `object`; it equals every handler of the same pair.
  template <class C, class R>
  Handler(C* object, R (C::*method)(Args...))
      : call_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
        key_(std::make_shared<MemberKey<C, R>>(object, method)) {}

  void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

  bool sameAs(const Handler& other) const { return key_ == other.key_ || key_->equals(*other.key_); }

 private:
  struct Key {
    virtual ~Key() = default;
    virtual bool equals(const Key& other) const { return this == &other; }
  };
  template <class C, class R>
  struct MemberKey final : Key {
    MemberKey(C* o, R (C::*m)(Args...)) : object(o), method(m) {}
    bool equals(const Key& other) const override {
      const auto* same = dynamic_cast<const MemberKey*>(&other);
      return same != nullptr && same->object == object && same->method == method;
    }
    C* object;
    R (C::*method)(Args...);
  };

  std::function<void(Args...)> call_;
  std::shared_ptr<const Key> key_;
};

// Shorthand for a member-function handler: `button->Click += bind(this, &Page::button_Click);`
template <class C, class R, class... Args>
Handler<Args...> bind(C* object, R (C::*method)(Args...)) {
  return Handler<Args...>(object, method);
}

// An event raised with Args. Attach and detach are safe from any thread; a raise calls the
// subscriptions present when it starts, in the order attached, on the raising thread.
template <class... Args>
class Event final {
 public:
  using HandlerType = Handler<Args...>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken add(HandlerType handler) {
    std::lock_guard lock(mutex_);
    const EventToken token{++lastToken_};
    subscriptions_.push_back({token, std::move(handler)});
    return token;
  }

  // Removes the subscription with this token; false when there is none.
  bool remove(EventToken token) {
    std::lock_guard lock(mutex_);
    for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
      if (it->token == token) {
        subscriptions_.erase(it);
        return true;
      }
    }
    return false;
  }

  // Removes the most recently attached subscription equal to `handler`; false when there is none.
  bool remove(const HandlerType& handler) {
    std::lock_guard lock(mutex_);
    for (auto it = subscriptions_.rbegin(); it != subscriptions_.rend(); ++it) {
      if (it->handler.sameAs(handler)) {
        subscriptions_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  Event& operator+=(HandlerType handler) {
    add(std::move(handler));
    return *this;
  }
  Event& operator-=(const HandlerType& handler) {
    remove(handler);
    return *this;
  }

  // Calls every subscription present now. A handler that throws stops the raise and the
  // exception reaches the raiser.
  void raise(Args... args) const {
    std::vector<Subscription> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = subscriptions_;
    }
    for (const auto& subscription : snapshot) subscription.handler(args...);
  }

  void clear() {
    std::lock_guard lock(mutex_);
    subscriptions_.clear();
  }

  std::size_t subscriptionCount() const {
    std::lock_guard lock(mutex_);
    return subscriptions_.size();
  }

 private:
  struct Subscription {
    EventToken token;
    HandlerType handler;
  };
  mutable std::mutex mutex_;
  std::vector<Subscription> subscriptions_;
  std::uint64_t lastToken_ = 0;
};

}  // namespace sonavel::platform
