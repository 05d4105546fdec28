#if __has_feature(address_sanitizer)

/// Keeps the graphics driver loaded, so that the leak checker can tell its allocations from ours; see leaks.supp.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
