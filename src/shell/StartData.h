#pragma once

namespace game {

/// Fills `GlobalSchedule` from the open save and the settings store, hands the Java side its start data and counts
/// the launch. Once per run, at the end of loading.
void loadGlobalState();

}  // namespace game
