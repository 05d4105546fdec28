/*
 * Reads remote keys from the publisher and keeps the answers for use offline. GetRemote goes
 * through Get when online and writes the result to the store; offline it reads the store and does
 * not ask the publisher.
 */
#include "game/app/remote/r_remote.h"

#include "engine/core/static.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

Static<Ref<RDataRemote>> lastAnswers;

}  // namespace

void RRemote::Initialize(RDataRemote& dataRemote) {
    *lastAnswers = dataRemote;
}

template <class T>
T RRemote::Get(Remotes key, T fallback) {
    const RemoteConfig& config = PublisherServices::Config();
    const std::string name = EnumName(key);
    // Chosen at compile time, so only the getter that fits T is compiled; the last branch is left
    // for std::string.
    if constexpr (std::is_same_v<T, bool>) {
        return config.GetBool(name, fallback);
    } else if constexpr (std::is_same_v<T, int>) {
        return config.GetInt(name, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return config.GetFloat(name, fallback);
    } else {
        return config.GetText(name, fallback);
    }
}

template <class T>
T RRemote::GetRemote(Remotes key, T fallback) {
    // Null until Initialize has run: until then online answers are not stored, and offline the
    // caller gets its fallback.
    RDataRemote* store = lastAnswers->Get();
    if (!PublisherServices::Config().IsOnline()) return store ? store->Get(key, fallback) : fallback;
    const T answer = Get(key, fallback);
    if (store) store->Set(key, answer);
    return answer;
}

// The template bodies are visible in this source file alone, so a type without its two lines here
// compiles elsewhere but fails to link.
template bool RRemote::Get(Remotes, bool);
template int RRemote::Get(Remotes, int);
template float RRemote::Get(Remotes, float);
template std::string RRemote::Get(Remotes, std::string);
template bool RRemote::GetRemote(Remotes, bool);
template int RRemote::GetRemote(Remotes, int);
template float RRemote::GetRemote(Remotes, float);
template std::string RRemote::GetRemote(Remotes, std::string);

}  // namespace zarv
