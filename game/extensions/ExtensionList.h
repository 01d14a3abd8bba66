#pragma once
// ExtensionList and ExtensionArray — generic operations over lists and arrays, as free functions taking
// the collection first. Lists and arrays are both std::vector here (fixed arrays and std::array work
// for the read-only members); the two families differ only in Add: on a changeable vector Add appends
// in place (the list form), on a const one it returns a new vector (the array form).
//
// Sections: 1. tests, copies and indexing  2. logging and conversion  3. concatenation
//           4. text lists (null and empty entries, white space)
#include <cctype>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/toolkit/M.h"

namespace toolkit_detail {
template <class T>
bool IsNullOrEmptyText(const T& s) {
    if constexpr (std::is_pointer_v<T>)
        return s == nullptr || *s == '\0';
    else
        return std::string_view(s).empty();
}
/// Appends add's elements to a. A range over a's own elements (a itself, a span into it) is copied
/// first: vector::insert may not read from the vector it inserts into.
template <class T, class C>
void AppendRange(std::vector<T>& a, const C& add) {
    if constexpr (std::ranges::contiguous_range<const C&> &&
                  std::is_same_v<std::remove_cv_t<std::ranges::range_value_t<const C&>>, T>) {
        const T* first = std::ranges::data(add);
        const std::less<const T*> before;
        if (!before(first, a.data()) && before(first, a.data() + a.size())) {
            const std::vector<T> copy(std::ranges::begin(add), std::ranges::end(add));
            a.insert(a.end(), copy.begin(), copy.end());
            return;
        }
    }
    a.insert(a.end(), std::begin(add), std::end(add));
}
}  // namespace toolkit_detail

// ---- 1. Tests, copies and indexing -------------------------------------------------------------------
/// a holds no element.
template <class C>
bool IsEmpty(const C& a) {
    return std::size(a) == 0;
}
/// A shallow copy.
template <class T>
std::vector<T> Cln(const std::vector<T>& a) {
    return a;
}
/// The element at M::RepIdx(idx, count): indices wrap in both directions (−1 is the last).
/// Throws std::out_of_range on an empty collection.
template <class C>
auto& RepIdx(C& a, int idx) {
    const int n = static_cast<int>(std::size(a));
    if (n == 0) throw std::out_of_range("RepIdx on an empty collection");
    return *(std::begin(a) + M::RepIdx(idx, n));
}
/// The element idx places from the end (0 is the last). Throws std::out_of_range outside the collection.
template <class C>
auto& Last(C& a, int idx = 0) {
    const int n = static_cast<int>(std::size(a));
    if (idx < 0 || idx >= n) throw std::out_of_range("Last: index outside the collection");
    return *(std::begin(a) + (n - 1 - idx));
}

// ---- 2. Logging and conversion -------------------------------------------------------------------------
/// Writes the elements' text forms joined with separator to the engine log (information level).
template <class T>
void Print(const std::vector<T>& a, std::string_view separator = ", ") {
    eng::Log::Info(Str(a, separator));
}
/// A new collection of func applied to each element in order.
template <class V, class T, class Fn>
std::vector<V> TypeCast(const std::vector<T>& a, Fn&& func) {
    std::vector<V> out;
    out.reserve(a.size());
    for (const T& v : a) out.push_back(static_cast<V>(func(v)));
    return out;
}
/// A new collection of each element cast to V. Pointers are cast by their run-time type: a null element
/// stays null, an element of another type throws std::bad_cast.
template <class V, class T>
std::vector<V> TypeCast(const std::vector<T>& a) {
    std::vector<V> out;
    out.reserve(a.size());
    for (const T& v : a) {
        if constexpr (std::is_pointer_v<T> && std::is_pointer_v<V> &&
                      std::is_polymorphic_v<std::remove_pointer_t<T>>) {
            if (v == nullptr) {
                out.push_back(nullptr);
                continue;
            }
            V cast = dynamic_cast<V>(v);
            if (!cast) throw std::bad_cast();
            out.push_back(cast);
        } else {
            out.push_back(static_cast<V>(v));
        }
    }
    return out;
}

// ---- 3. Concatenation ------------------------------------------------------------------------------------
/// List form: appends add's elements to a itself and returns a (a list added to itself doubles).
template <class T, class C>
std::vector<T>& Add(std::vector<T>& a, const C& add) {
    toolkit_detail::AppendRange(a, add);
    return a;
}
/// Array form: a new collection with a's elements followed by add's; both inputs are left unchanged.
template <class T, class C>
std::vector<T> Add(const std::vector<T>& a, const C& add) {
    std::vector<T> out(a);
    out.insert(out.end(), std::begin(add), std::end(add));
    return out;
}

// ---- 4. Text lists
// ---------------------------------------------------------------------------------------------
/// func applied to every element that is neither null nor empty, in order.
template <class T, class Fn>
auto Parse(const std::vector<T>& a, Fn&& func) {
    using R = std::decay_t<decltype(func(std::string_view()))>;
    std::vector<R> out;
    for (const T& s : a)
        if (!toolkit_detail::IsNullOrEmptyText(s)) out.push_back(func(std::string_view(s)));
    return out;
}
/// a without its null and empty entries.
template <class T>
std::vector<std::string> RmvNull(const std::vector<T>& a) {
    std::vector<std::string> out;
    for (const T& s : a)
        if (!toolkit_detail::IsNullOrEmptyText(s)) out.emplace_back(std::string_view(s));
    return out;
}
/// a without its null and empty entries and with all white space removed inside the others (an entry
/// of only spaces becomes an empty text and stays).
template <class T>
std::vector<std::string> RmvSpc(const std::vector<T>& a) {
    std::vector<std::string> out;
    for (const T& s : a)
        if (!toolkit_detail::IsNullOrEmptyText(s)) {
            std::string kept;
            for (char c : std::string_view(s))
                if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
            out.push_back(std::move(kept));
        }
    return out;
}
/// RmvSpc(a) joined with separator.
template <class T>
std::string RmvSpcStr(const std::vector<T>& a, std::string_view separator = ", ") {
    return Str(RmvSpc(a), separator);
}
