#pragma once
// Memory about to be written whole, made ready in one step: the system
// hands over its pages at once instead of one at a time as each is first
// touched, which is far cheaper where a page's first touch is dear (a
// virtual machine whose page faults pass through its host). A long list's
// rows are written into fresh memory this way.

#include <cstddef>
#include <vector>

namespace kb {

// The whole pages inside [p, p + bytes) are made ready for writing; a
// system that cannot do so leaves them to be touched as usual.
void prefault(void* p, std::size_t bytes);

// Room for n elements, made ready: for a vector about to be filled.
template <class T>
void reserveReady(std::vector<T>& v, std::size_t n) {
    v.reserve(n);
    if (n > v.size()) prefault(v.data() + v.size(), (n - v.size()) * sizeof(T));
}

} // namespace kb
