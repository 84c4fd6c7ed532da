/*
 * Declares the calls through which the game reports what happens in it, grouped by subject. They
 * are all static and return nothing, so callers need no object and never learn whether a line was
 * written.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The analytics kit. Every call becomes one line of the journal, such as `DCLevels::begin(12, level-12)`.
namespace analytics {

using Text = std::string_view;

struct DCAccount {
    static void login(Text account);
    static void logout();
    static void setLevel(int level);
};

struct DCEvent {
    static void onEvent(Text name, Text label);
};

// Only `begin` takes the id. The name is what links a beginning to its `complete` or `fail`, so it
// must be the same in both.
struct DCLevels {
    static void begin(int id, Text name);
    static void complete(Text name);
    static void fail(Text name, Text reason);
};

struct DCTask {
    static void begin(Text name, int taskType);
    static void complete(Text name);
    static void fail(Text name, Text reason);
};

// Amounts and balances have 64 bits, so large sums fit. The balance is the caller's to supply, as
// nothing here adds up.
struct DCCoin {
    static void gain(Text reason, Text coin, std::int64_t amount, std::int64_t balance);
    static void lost(Text reason, Text coin, std::int64_t amount, std::int64_t balance);
    static void setCoinNum(std::int64_t balance, Text coin);
};

struct DCItem {
    static void buy(Text item, Text itemClass, int count, std::int64_t price, Text coin, Text occasion);
    static void consume(Text item, Text itemClass, int count, Text reason);
};

struct DCVirtualCurrency {
    static void paymentSuccess(Text order, double price, Text currency, Text channel);
};

}  // namespace analytics
