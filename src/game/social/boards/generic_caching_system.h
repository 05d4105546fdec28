#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"

namespace zarv::inline QuillmorSocial::inline CachingSystem {

/// One fetched value, kept for an interval. Callers that ask while a fetch is running are answered by that fetch.
template <class T>
class GenericCachingSystem {
public:
    using OnData = std::function<void(std::shared_ptr<T>)>;
    using OnError = std::function<void(const std::string&)>;
    /// Fetches the value, and answers exactly one of the two.
    using DataRequestAction = std::function<void(OnData onSuccess, OnError onError)>;

    GenericCachingSystem(DataRequestAction dataRequestAction, int cachingIntervalSeconds)
        : dataRequestAction(std::move(dataRequestAction)), cachingIntervalSeconds(cachingIntervalSeconds) {}
    GenericCachingSystem(DataRequestAction dataRequestAction, int cachingIntervalSeconds, std::shared_ptr<T> initValues)
        : GenericCachingSystem(std::move(dataRequestAction), cachingIntervalSeconds) {
        cachedData = std::move(initValues);
        lastCachingDateTime = DateTime::Now();
    }

    /// Answers from the cache within the call while the value is fresh. A failed fetch tells only the caller that
    /// started it; the others wait for the next fetch that succeeds.
    void GetData(OnData response, OnError onError) {
        const double elapsed = (DateTime::Now() - lastCachingDateTime).TotalSeconds();
        if (cachedData && elapsed <= cachingIntervalSeconds) {
            if (response) response(cachedData);
            return;
        }
        if (requestInProgress || !dataRequestAction) {
            waitingResponses.push_back(std::move(response));
            return;
        }
        requestInProgress = true;
        const std::uint64_t fetch = ++fetches;
        // The caller that starts a fetch is answered by it alone, success or failure, never twice.
        dataRequestAction(
            [this, fetch, alive = std::weak_ptr<int>(life), starter = std::move(response)](std::shared_ptr<T> value) {
                if (alive.expired() || fetch != fetches) return;
                lastCachingDateTime = DateTime::Now();
                cachedData = std::move(value);
                requestInProgress = false;
                if (starter) starter(cachedData);
                for (const OnData& waiting : std::exchange(waitingResponses, {})) {
                    if (waiting) waiting(cachedData);
                }
            },
            [this, fetch, alive = std::weak_ptr<int>(life), onError = std::move(onError)](const std::string& error) {
                if (alive.expired() || fetch != fetches) return;
                requestInProgress = false;
                if (onError) onError(error);
            });
    }

    /// Forgets the value and everyone waiting, without telling them; a fetch in flight is then ignored.
    void ClearCache() {
        cachedData = nullptr;
        lastCachingDateTime = DateTime::MinValue();
        requestInProgress = false;
        waitingResponses.clear();
        ++fetches;
    }

    bool IsRequestInProgress() const { return requestInProgress; }

private:
    DataRequestAction dataRequestAction;
    int cachingIntervalSeconds;
    std::shared_ptr<T> cachedData;
    DateTime lastCachingDateTime = DateTime::MinValue();
    std::vector<OnData> waitingResponses;
    bool requestInProgress = false;
    /// Counts fetches, so that the answer of one that was cleared away changes nothing.
    std::uint64_t fetches = 0;
    /// Ends with the cache, so that a late answer finds it gone.
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace zarv::inline QuillmorSocial::inline CachingSystem
