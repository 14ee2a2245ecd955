// Exceptions of the file and archive services. Each carries a cause and a
// message text that the document shows when a load or save fails.
#pragma once

#include "framework/base/String.h"

#include <exception>

class CException : public std::exception {
public:
    ~CException() override = default;
    virtual CString GetErrorMessage() const = 0;
    const char* what() const noexcept override;

private:
    mutable std::string m_what;
};

class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    CFileException(Cause cause, CString fileName, int osError = 0)
        : m_cause(cause), m_strFileName(std::move(fileName)), m_lOsError(osError) {}
    CString GetErrorMessage() const override;
    static Cause CauseFromErrno(int err);

    Cause m_cause;
    CString m_strFileName;
    int m_lOsError;
};

class CArchiveException : public CException {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    CArchiveException(Cause cause, CString fileName, CString detail = CString())
        : m_cause(cause), m_strFileName(std::move(fileName)), m_strDetail(std::move(detail)) {}
    CString GetErrorMessage() const override;

    Cause m_cause;
    CString m_strFileName;
    CString m_strDetail; // what was wrong, for the report
};
