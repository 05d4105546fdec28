#include "platform/publisher/publisher_core.h"

#include <vector>

#include "engine/core/static.h"

namespace zarv {

namespace {

Static<std::vector<std::shared_ptr<RevenueAdapter>>> revenueAdapters;

}  // namespace

void PublisherCore::AddAdapter(std::shared_ptr<RevenueAdapter> adapter) {
    if (adapter) revenueAdapters->push_back(std::move(adapter));
}

int PublisherCore::AdapterCount() {
    return static_cast<int>(revenueAdapters->size());
}

void PublisherCore::LogLtv(double revenue) {
    for (const auto& adapter : *revenueAdapters) adapter->LogLtv(revenue);
}

void PublisherCore::LogIapLtv(double revenue) {
    for (const auto& adapter : *revenueAdapters) adapter->LogIapLtv(revenue);
}

}  // namespace zarv
