#pragma once
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

class Engine;
class GameObject;

enum class AudioSwitch { Sound, Music, Vibration };

// One of the audio manager's switches as a button ("SoundButton" "Sound: on",
// "MusicButton", "VibrateButton"): it acts on the scene's audio manager at the moment it
// is pressed (on the stored switch where the scene has none), and its label follows that
// switch. `name`, when given, names the button
// instead (a second copy of a switch in the same scene, on the options screen).
GameObject& AddAudioSwitch(Engine& engine, GameObject& parent, AudioSwitch which, Vec3 position, Vec2 size,
                           int labelSize = 21, const char* name = nullptr);
