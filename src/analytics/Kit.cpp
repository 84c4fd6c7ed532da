/*
 * Turns each call of the kit into one line of text and hands it to the journal. The methods differ
 * only in the name and the arguments that they pass to `report`, which does all the formatting.
 * Nothing is kept between calls, and the journal must have been opened before, or the line is
 * dropped.
 */
#include "analytics/Kit.h"

#include <sstream>

#include "analytics/Journal.h"

namespace analytics {
namespace {

// Takes any number of arguments that can be streamed. Reporting "DCTask::begin" with "dig" and 3
// writes `DCTask::begin(dig, 3)`, and a call without arguments ends in empty brackets.
void report(Text call, const auto&... arguments) {
    std::ostringstream line;
    // Empty for the first argument and a comma from then on, so none leads or trails. Without
    // arguments nothing reads it.
    [[maybe_unused]] Text separator;
    line << call << '(';
    ((line << separator << arguments, separator = ", "), ...);
    line << ')';
    record(line.view());
}

}  // namespace

void DCAccount::login(Text account) {
    report("DCAccount::login", account);
}

void DCAccount::logout() {
    report("DCAccount::logout");
}

void DCAccount::setLevel(int level) {
    report("DCAccount::setLevel", level);
}

void DCEvent::onEvent(Text name, Text label) {
    report("DCEvent::onEvent", name, label);
}

void DCLevels::begin(int id, Text name) {
    report("DCLevels::begin", id, name);
}

void DCLevels::complete(Text name) {
    report("DCLevels::complete", name);
}

void DCLevels::fail(Text name, Text reason) {
    report("DCLevels::fail", name, reason);
}

void DCTask::begin(Text name, int taskType) {
    report("DCTask::begin", name, taskType);
}

void DCTask::complete(Text name) {
    report("DCTask::complete", name);
}

void DCTask::fail(Text name, Text reason) {
    report("DCTask::fail", name, reason);
}

void DCCoin::gain(Text reason, Text coin, std::int64_t amount, std::int64_t balance) {
    report("DCCoin::gain", reason, coin, amount, balance);
}

void DCCoin::lost(Text reason, Text coin, std::int64_t amount, std::int64_t balance) {
    report("DCCoin::lost", reason, coin, amount, balance);
}

// The balance comes before the coin here, unlike in `gain` and `lost`, and the line keeps that
// order.
void DCCoin::setCoinNum(std::int64_t balance, Text coin) {
    report("DCCoin::setCoinNum", balance, coin);
}

void DCItem::buy(Text item, Text itemClass, int count, std::int64_t price, Text coin, Text occasion) {
    report("DCItem::buy", item, itemClass, count, price, coin, occasion);
}

void DCItem::consume(Text item, Text itemClass, int count, Text reason) {
    report("DCItem::consume", item, itemClass, count, reason);
}

void DCVirtualCurrency::paymentSuccess(Text order, double price, Text currency, Text channel) {
    report("DCVirtualCurrency::paymentSuccess", order, price, currency, channel);
}

}  // namespace analytics
