// CTime: seconds since 1970 (64-bit), local time fields and strftime formats.
#pragma once

#include "framework/base/String.h"

#include <cstdint>

class CTime {
public:
    CTime() = default;
    explicit CTime(int64_t t) : m_t(t) {}
    CTime(int year, int month, int day, int hour, int minute, int second);
    static CTime GetCurrentTime();

    int64_t GetTime() const { return m_t; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday
    // Local time formatted with strftime conversions ("%Y/%m/%d %H:%M").
    CString Format(const wchar_t* format) const;

    bool operator==(const CTime&) const = default;

private:
    int64_t m_t = 0;
};
