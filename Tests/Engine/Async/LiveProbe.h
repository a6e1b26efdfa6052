#pragma once

namespace Quillbarrow::Tests {

// Counts its live copies, to show which frames were destroyed.
class LiveProbe {
public:
    explicit LiveProbe(int& live) : _live(live) { ++_live; }
    ~LiveProbe() { --_live; }
    LiveProbe(const LiveProbe&) = delete;
    LiveProbe& operator=(const LiveProbe&) = delete;

private:
    int& _live;
};

}  // namespace Quillbarrow::Tests
