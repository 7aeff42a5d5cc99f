#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/animation/AnimationState.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The older clip player: named clips played one at a time per layer, by Play or with a cross-fade,
/// on scaled time in its late-frame hook. A clip that does not loop stops at its end (its time goes
/// back to 0). Headless it only keeps the times and weights; nothing is skinned.
///
/// Designer fields: clips (list of {name, length, loop}), clip (the default clip's name),
/// playAutomatically (play the default clip whenever the player is enabled).
class Animation : public Behaviour {
public:
    /// Adds a clip (a clip of that name is replaced); a negative or non-finite length counts as 0.
    void AddClip(std::string name, float length, bool loop);
    /// Number of clips.
    int GetClipCount() const { return static_cast<int>(states.size()); }
    /// The state of a clip, or nullptr. Valid until the next AddClip.
    AnimationState* State(std::string_view name);
    const AnimationState* State(std::string_view name) const;

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays a clip at full weight and stops the others of its layer; a clip already playing goes
    /// on from its time. False (after a warning, once per name) for an unknown clip.
    bool Play(std::string_view name);
    /// Fades a clip in to weight 1 over fadeLength seconds and the others of its layer out; a
    /// fade of 0 or less is Play.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops every clip, or one.
    void Stop();
    void Stop(std::string_view name);
    /// True while any clip plays, or the named one.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// The default clip's name.
    const std::string& DefaultClip() const { return clip; }
    void SetDefaultClip(std::string name) { clip = std::move(name); }
    bool PlayAutomatically() const { return playAutomatically; }
    void SetPlayAutomatically(bool value) { playAutomatically = value; }

    /// Advances the playing clips by dt scaled seconds (the late-frame hook runs it).
    void Advance(float dt);

    struct ClipRecord {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        void DeclareFields(FieldVisitor& v) {
            QORV_FIELD(v, name);
            QORV_FIELD(v, length);
            QORV_FIELD(v, loop);
        }
    };
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, clips);
        QORV_FIELD(v, clip);
        QORV_FIELD(v, playAutomatically);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    // Known clip names reported once.
    bool Known(std::string_view name, const AnimationState* state);

    std::vector<ClipRecord> clips;
    std::string clip;
    bool playAutomatically = true;
    std::vector<AnimationState> states;
    std::vector<std::string> reported;
};

} // namespace Engine
