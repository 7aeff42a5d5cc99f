/*
 * Saves and loads one leaderboard member on top of the base record. Both directions run the base
 * first, because the two share the "id" key.
 */
#include "data/player/DataMember.h"

#include "core/files/JsonConversion.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataMember::DataMember(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

Engine::ValueDict DataMember::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    // Must follow the base's Serialize: in the other order the record id would replace the player
    // id.
    dictionary.Set("id", Engine::Value(playerId));
    dictionary.Set("nick", Engine::Value(nick));
    dictionary.Set("score", Engine::Value(memberScore));
    dictionary.Set("isMe", Engine::Value(isMe));
    dictionary.Set("place", Engine::Value(place));
    dictionary.Set("isDead", Engine::Value(isDead));
    return dictionary;
}

void DataMember::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    // Takes the id the base call above has just read.
    playerId = id;
    nick = Extract<std::string>(dictionary, "nick");
    memberScore = Extract<double>(dictionary, "score");
    isMe = Extract<bool>(dictionary, "isMe");
    place = Extract<int64_t>(dictionary, "place");
    isDead = Extract<bool>(dictionary, "isDead");
}

} // namespace Qorv
