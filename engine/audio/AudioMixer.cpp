/*
 * Builds a mixer from JSON and serves its groups and exposed parameters by name. Load derives the
 * file and mixer names from the path and passes the parsed dictionary to FromDict, which reads it
 * into plain records, creates the groups in order, and then binds parameters to them. The mixer
 * owns its groups, while parameters and child groups hold plain pointers to them. Setting a
 * parameter therefore writes straight into a group's volume, where the group's gain calculation
 * reads it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Assets.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace Engine::Audio {

namespace {

// The file's records, read through the designer-field declaration.
struct GroupRecord {
    std::string name;
    std::string parent;
    float volume = 0.0f;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, parent);
        QORV_FIELD(v, volume);
    }
};

struct ExposedRecord {
    std::string name;
    std::string group;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, name);
        QORV_FIELD(v, group);
    }
};

// Links between records are still names at this stage; FromDict turns them into pointers once it
// has checked that the targets exist.
struct MixerFile {
    std::vector<GroupRecord> groups;
    std::vector<ExposedRecord> exposed;
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, groups);
        QORV_FIELD(v, exposed);
    }
};

constexpr std::string_view kMixerSuffix = ".mixer";

} // namespace

// The returned pointers are borrowed and become invalid when the mixer is destroyed.
std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> out;
    out.reserve(groups.size());
    for (const auto& g : groups) out.push_back(g.get());
    return out;
}

// A linear search; FromDict also calls it on the half-built mixer, where it sees only the groups
// accepted so far.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& g : groups)
        if (g->name == groupName) return g.get();
    return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Exposed& e : exposed)
        if (e.name == parameter) return &e;
    return nullptr;
}

// Two parameters bound to one group share its volume, so setting either changes what GetFloat
// returns for both. An infinite or NaN level is turned down here without a log line, unlike in
// SetVolume.
bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Exposed* e = FindExposed(parameter);
    if (!e || !std::isfinite(decibels)) return false;
    e->group->volume = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& out) const {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    out = e->group->volume;
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> out;
    for (const Exposed& e : exposed) out.push_back(e.name);
    return out;
}

std::unique_ptr<AudioMixer> AudioMixer::Load(std::string_view resourcePath) {
    if (!Assets::Resolve(resourcePath)) return nullptr;
    std::string path(resourcePath);
    // "Audio/Main.mixer" and "Audio/Main.mixer.json" both reduce to the first form, which becomes
    // Path() and so the prefix of group references.
    if (path.ends_with(".json")) path.resize(path.size() - 5);
    const std::string file = path + ".json";
    std::optional<ValueDict> dict = Assets::LoadJson(file);
    if (!dict) return nullptr;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is taken.
    // "Audio/Main.mixer" gives "Main.mixer", then "Main".
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.ends_with(kMixerSuffix)) name.resize(name.size() - kMixerSuffix.size());
    return FromDict(*dict, std::move(name), std::move(path), file);
}

std::unique_ptr<AudioMixer> AudioMixer::FromDict(const ValueDict& dict, std::string name, std::string path,
                                                 std::string_view file) {
    const std::string where = file.empty() ? "AudioMixer '" + name + "'" : std::string(file);
    MixerFile records;
    ReadFields(records, dict, FieldSource{std::string(file), {}, {}});
    // Master() dereferences the first group unchecked, so no mixer may exist without one. This
    // test also lets the loop below accept index 0 without further checks.
    if (records.groups.empty() || records.groups.front().name.empty() || !records.groups.front().parent.empty()) {
        Log::Error(where + ": the first group must be the Master, with a name and no parent; no mixer is made");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name = std::move(name);
    mixer->path = std::move(path);
    for (size_t i = 0; i < records.groups.size(); ++i) {
        const GroupRecord& r = records.groups[i];
        const std::string at = where + ": groups[" + std::to_string(i) + "] '" + r.name + "'";
        AudioMixerGroup* parent = nullptr;
        if (i > 0) {
            if (r.name.empty()) {
                Log::Error(at + " has no name; left out");
                continue;
            }
            if (mixer->FindGroup(r.name)) {
                Log::Error(at + ": a group of that name is listed before; left out");
                continue;
            }
            // Only groups already built can be found, so the parent links cannot form a cycle and
            // ChainGain's walk always ends at the Master. It also means that leaving out a group
            // leaves out its descendants: if "Music" is rejected, a later group with parent
            // "Music" is too.
            parent = r.parent.empty() ? nullptr : mixer->FindGroup(r.parent);
            if (!parent) {
                Log::Error(at + ": its parent '" + r.parent + "' must be a group listed before it; left out");
                continue;
            }
        }
        mixer->groups.push_back(
            std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*mixer, r.name, parent, r.volume)));
    }
    // Runs after all groups are in place. Each group is a separate heap object, so the pointers
    // stored here stay valid even if the vector holding the groups moves.
    for (size_t i = 0; i < records.exposed.size(); ++i) {
        const ExposedRecord& r = records.exposed[i];
        const std::string at = where + ": exposed[" + std::to_string(i) + "] '" + r.name + "'";
        AudioMixerGroup* group = mixer->FindGroup(r.group);
        // The tests form one chain, so a bad entry logs a single error, for the first rule it
        // breaks.
        if (r.name.empty()) Log::Error(at + " has no name; left out");
        else if (mixer->FindExposed(r.name)) Log::Error(at + ": a parameter of that name is listed before; left out");
        else if (!group) Log::Error(at + ": no group '" + r.group + "'; left out");
        else mixer->exposed.push_back({r.name, group});
    }
    return mixer;
}

} // namespace Engine::Audio
