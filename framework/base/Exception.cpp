#include "framework/base/Exception.h"

#include <cerrno>

const char* CException::what() const noexcept
{
    try {
        m_what = GetErrorMessage().ToUtf8();
    } catch (...) {
        return "exception";
    }
    return m_what.c_str();
}

CFileException::Cause CFileException::CauseFromErrno(int err)
{
    switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    default: return genericException;
    }
}

CString CFileException::GetErrorMessage() const
{
    const wchar_t* what = L"ファイルの操作中にエラーが発生しました。";
    switch (m_cause) {
    case none: what = L"エラーはありません。"; break;
    case fileNotFound: what = L"ファイルが見つかりません。"; break;
    case badPath: what = L"パスが正しくありません。"; break;
    case tooManyOpenFiles: what = L"開いているファイルが多すぎます。"; break;
    case accessDenied: what = L"ファイルへのアクセスが拒否されました。"; break;
    case invalidFile: what = L"無効なファイルです。"; break;
    case removeCurrentDir: what = L"現在のフォルダは削除できません。"; break;
    case directoryFull: what = L"フォルダに空きがありません。"; break;
    case badSeek: what = L"ファイルの位置を設定できません。"; break;
    case hardIO: what = L"入出力エラーが発生しました。"; break;
    case sharingViolation: what = L"ファイルは他のプログラムで使用中です。"; break;
    case lockViolation: what = L"ファイルはロックされています。"; break;
    case diskFull: what = L"ディスクに空きがありません。"; break;
    case endOfFile: what = L"ファイルの終わりを超えて読み込もうとしました。"; break;
    case genericException: break;
    }
    CString s;
    if (m_strFileName.IsEmpty())
        s = what;
    else
        s.Format(L"%s\n%s", m_strFileName, what);
    return s;
}

CString CArchiveException::GetErrorMessage() const
{
    const wchar_t* what = L"データの読み書き中にエラーが発生しました。";
    switch (m_cause) {
    case readOnly: what = L"読み込み用のデータに書き込もうとしました。"; break;
    case writeOnly: what = L"書き込み用のデータから読み込もうとしました。"; break;
    case endOfFile: what = L"ファイルが途中で終わっています。"; break;
    case badIndex: what = L"ファイルの形式が正しくありません（不正な番号）。"; break;
    case badClass: what = L"ファイルの形式が正しくありません（不明なデータの種類）。"; break;
    case badSchema: what = L"ファイルのデータの版が正しくありません。"; break;
    case none:
    case genericException: break;
    }
    CString s = m_strFileName.IsEmpty() ? CString(what) : CString::Formatted(L"%s\n%s", m_strFileName, what);
    if (!m_strDetail.IsEmpty())
        s += L"\n" + m_strDetail;
    return s;
}
