#pragma once

#include <memory>

namespace zarv {

/// Counts what a player is worth to the game: the revenue of each ad impression and of each purchase.
class RevenueAdapter {
public:
    virtual ~RevenueAdapter() = default;
    /// US dollars.
    virtual void LogLtv(double revenue) = 0;
    virtual void LogIapLtv(double revenue) = 0;
};

/// The publisher's core: the adapters that the game's start-up hooks register, and the calls it hands to them. It
/// is up from the start of a run, and its adapters go with the run; with none, a call is dropped.
class PublisherCore {
public:
    static void AddAdapter(std::shared_ptr<RevenueAdapter> adapter);
    static int AdapterCount();

    /// Each registered adapter in turn.
    static void LogLtv(double revenue);
    static void LogIapLtv(double revenue);
};

}  // namespace zarv
