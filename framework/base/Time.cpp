#include "framework/base/Time.h"

#include <ctime>

namespace {
std::tm Local(int64_t t)
{
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}
} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    m_t = static_cast<int64_t>(std::mktime(&tm));
}

CTime CTime::GetCurrentTime() { return CTime(static_cast<int64_t>(std::time(nullptr))); }
int CTime::GetYear() const { return Local(m_t).tm_year + 1900; }
int CTime::GetMonth() const { return Local(m_t).tm_mon + 1; }
int CTime::GetDay() const { return Local(m_t).tm_mday; }
int CTime::GetHour() const { return Local(m_t).tm_hour; }
int CTime::GetMinute() const { return Local(m_t).tm_min; }
int CTime::GetSecond() const { return Local(m_t).tm_sec; }
int CTime::GetDayOfWeek() const { return Local(m_t).tm_wday + 1; }

CString CTime::Format(const wchar_t* format) const
{
    std::tm tm = Local(m_t);
    std::string f = CString(format).ToUtf8();
    char buf[512];
    size_t n = std::strftime(buf, sizeof buf, f.c_str(), &tm);
    return CString::FromUtf8(std::string_view(buf, n));
}
