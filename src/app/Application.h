#pragma once

#include "engine/Engine.h"

namespace game {

/// The game, as the engine runs it.
class Application : public engine::Application {
public:
    /// Closes the save.
    ~Application() override;

    void launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace game
