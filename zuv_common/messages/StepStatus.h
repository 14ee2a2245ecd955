// Messages and the outcome of a step. A step of a long command (the data
// check, the assembly, the solution of the load cases, ...) shows nothing
// itself: it answers a StepStatus, and the command shows a failure's message
// once. A Message is a string-table id with the values of its text, formatted
// only when it is shown; a text put together elsewhere (the description of a
// file error, a list of rows) travels as it is.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/text/ShownNumber.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class Message {
public:
    Message() = default;

    // The text of the string-table id filled with the values (printf
    // conversions of the text; none when there are no values).
    template <class... A>
    static Message Of(unsigned id, const A&... values)
    {
        Message m;
        m.m_id = id;
        (m.m_values.push_back(Value(values)), ...);
        return m;
    }
    // A text put together already, with the id of the message it belongs to
    // (0: none).
    static Message Text(const CString& text, unsigned id = 0);

    unsigned Id() const { return m_id; }
    bool IsEmpty() const { return m_id == 0 && !m_hasText; }
    // The text as it is shown.
    CString Format() const;

private:
    // A value as the formatter takes it: integers keep their width.
    using Stored = std::variant<int, unsigned, long long, unsigned long long, double, CString>;
    template <class T>
    static Stored Value(const T& v)
    {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(v);
        else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4 && (std::is_signed_v<T> || std::is_same_v<T, bool>))
            return static_cast<int>(v);
        else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4)
            return static_cast<unsigned>(v);
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
            return static_cast<long long>(v);
        else if constexpr (std::is_integral_v<T>)
            return static_cast<unsigned long long>(v);
        else
            return CString(v);
    }

    unsigned m_id = 0;
    std::vector<Stored> m_values;
    bool m_hasText = false;
    CString m_text;
};

class [[nodiscard]] StepStatus {
public:
    enum class Outcome {
        Done,    // the step did its work
        Stopped, // the user stopped the run (a confirmed cancel or a question answered so); nothing to show
        Failed,  // the step could not do its work; the message says why
    };

    StepStatus() = default;
    static StepStatus Done() { return StepStatus(); }
    static StepStatus Stopped() { return StepStatus(Outcome::Stopped, Message()); }
    static StepStatus Failed(Message message) { return StepStatus(Outcome::Failed, std::move(message)); }
    template <class... A>
    static StepStatus Failed(unsigned id, const A&... values)
    {
        return Failed(Message::Of(id, values...));
    }

    bool ok() const { return m_outcome == Outcome::Done; }
    Outcome outcome() const { return m_outcome; }
    const Message& message() const { return m_message; }

    // Shows a failure's message in an exclamation box; nothing for a step
    // that was done or stopped. The status is still to be acted on.
    const StepStatus& Show() const;

private:
    StepStatus(Outcome outcome, Message message) : m_outcome(outcome), m_message(std::move(message)) {}

    Outcome m_outcome = Outcome::Done;
    Message m_message;
};
