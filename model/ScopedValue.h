#pragma once
// Sets a variable for the length of a scope and gives it back its former value
// when the scope ends, however it ends (a return, an error raised by a handler
// run in between). The one guard for flags such as `EditHandlersActive`,
// `DataModified` or `ManualInputWarning` that an action changes for a while.
//
//     TScopedValue handlersOff(EditHandlersActive, false);
//     TScopedValue keep(DataModified);   // restores DataModified, sets nothing
#include <utility>

template <class T>
class TScopedValue {
public:
    // Keeps the value the variable has now and sets it to `during`.
    template <class U>
    TScopedValue(T& variable, U&& during) : variable_(variable), saved_(variable) {
        variable_ = std::forward<U>(during);
    }
    // Keeps the value the variable has now; the scope may change it freely.
    explicit TScopedValue(T& variable) : variable_(variable), saved_(variable) {}
    // Copied back, not moved: a restored table keeps its storage, so what
    // points into it (the unit-conversion memory keys values by address)
    // stays valid.
    ~TScopedValue() { variable_ = saved_; }

    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

    // The value the variable had when the scope began.
    const T& Saved() const { return saved_; }

private:
    T& variable_;
    T saved_;
};

template <class T, class U>
TScopedValue(T&, U&&) -> TScopedValue<T>;
