#pragma once
// The boundary of every user event: a failure inside a handler ends that handler, is shown in the
// error box and the program goes on. Qt itself never sees an exception.
#include <QString>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Application {

// The error box's text: the message with a full stop added unless it ends in one, or in a
// character that sorts below it (a blank, a quotation mark, a closing parenthesis ...).
QString ErrorText(const QString &message);
// The error box's title: the program file's name without its directory, cut at its first full
// stop, first character as is and the rest in lower case.
QString Title(const QString &programPath);
QString Title();

// Shows (or, in tests, collects) one error. The default reporter is a modal message box with an
// OK button and the error icon.
using Reporter = std::function<void(const QString &text, const QString &title)>;
void SetReporter(Reporter reporter);
void ShowError(const QString &message);

// Runs the current exception's message through the error box; call inside a catch block.
void HandleException();

// Runs f inside the boundary.
template <class F>
void Guard(F &&f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        HandleException();
    }
}

namespace detail {
// Calls f with the longest leading part of args it accepts, as Qt does for a slot.
template <class F, class Tuple, std::size_t... I>
void callWithoutLast(F &f, Tuple &&args, std::index_sequence<I...>);
template <class F, class... Args>
void callPrefix(F &f, Args &&...args)
{
    if constexpr (std::is_invocable_v<F &, Args...>)
        f(std::forward<Args>(args)...);
    else if constexpr (sizeof...(Args) == 0)
        static_assert(sizeof(F) == 0, "handler accepts none of the signal's arguments");
    else
        callWithoutLast(f, std::forward_as_tuple(std::forward<Args>(args)...), std::make_index_sequence<sizeof...(Args) - 1>());
}
template <class F, class Tuple, std::size_t... I>
void callWithoutLast(F &f, Tuple &&args, std::index_sequence<I...>)
{
    callPrefix(f, std::get<I>(std::forward<Tuple>(args))...);
}
} // namespace detail

// Wraps a handler so that, connected to a signal, it runs inside the boundary. Like a slot, the
// handler may take only the signal's first arguments, or none.
template <class F>
auto Guarded(F f)
{
    return [f](auto &&...args) mutable {
        Guard([&] {
            if constexpr (sizeof...(args) == 0)
                f();
            else
                detail::callPrefix(f, std::forward<decltype(args)>(args)...);
        });
    };
}

// The delay before a hint appears over a control.
void SetHintPause(int milliseconds);
int HintPause();

} // namespace Application
