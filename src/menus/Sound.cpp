#include "menus/Sound.h"

#include "engine/core/Engine.h"

void Sound::onStart() { AudioOn = engine::Ref<engine::HudToggle>(engine::ObjectRef(&object())); }

// Set every frame, so the toggle wins over anything else that touched the volume.
void Sound::update() {
    if (!AudioOn) return;
    engine().setMasterVolume(AudioOn->isOn ? 0.f : 1.f);
}
