#ifndef KEL_M_HEAP_H
#define KEL_M_HEAP_H

#include <algorithm>
#include <vector>

namespace Kel
{
// A binary heap over a vector with the standard heap algorithms; the top is
// the element that the comparator orders last.
template <typename T, typename Compare>
class Heap
{
public:
    explicit Heap(Compare comp) : mComp(comp) { mData.reserve(20); }

    void push(const T& element)
    {
        mData.push_back(element);
        std::push_heap(mData.begin(), mData.end(), mComp);
    }

    T pop()
    {
        std::pop_heap(mData.begin(), mData.end(), mComp);
        T top = mData.back();
        mData.pop_back();
        return top;
    }

    bool empty() const { return mData.empty(); }

private:
    std::vector<T> mData;
    Compare mComp;
};
}

#endif
