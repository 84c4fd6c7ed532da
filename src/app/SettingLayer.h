#pragma once

#include "ui/BaseLayer.h"

namespace game {

/// The switches for music and sound, the help, and the way out of the game.
class SettingLayer : public BaseLayer, public ListTechDialogDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<SettingLayer>(); }

    SettingLayer();

private:
    /// A row with a caption and a switch for `isOn`, which `flip` changes.
    void addSwitch(const Rect& row, std::string_view caption, const bool& isOn, void (*flip)());

    static void closeMusic();
    static void closeSound();
    void helpMenuCallBack();
    static void quitMenuCallBack();
};

}  // namespace game
