// Holds a document flag for the life of the scope and puts back the value it
// had: undo recording suspended while a command changes the model for itself
// (or resumed for a change that must be recorded all the same), the running
// flag of an analysis.
#pragma once

template <class Flag>
class FlagScope {
public:
    FlagScope(Flag& flag, Flag value) : m_flag(flag), m_previous(flag) { flag = value; }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    Flag& m_flag;
    Flag m_previous;
};
