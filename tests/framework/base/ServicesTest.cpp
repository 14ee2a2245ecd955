/*
 * Tests the host services the framework routes through replaceable process-wide handlers: message
 * boxes, the string table, progress sinks, private temporary files, starting programs, exit
 * statuses posted to the user's thread, save dialogs and the program folder. Each test installs
 * its own handler, or a scoped helper, and puts the previous one back, so tests do not leak into
 * each other.
 */
#include "framework/base/Services.h"
#include "framework/base/StringTable.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

TEST(MessageBox, ScriptedAnswersAndRecordedTexts)
{
    int outerCalls = 0;
    // The outer handler counts its calls and answers IDCANCEL, so the later checks can tell it is
    // back in effect.
    MessageBoxHandler before = SetMessageBoxHandler([&](const CString&, unsigned) { ++outerCalls; return IDCANCEL; });
    {
        // While it lives, the scripted handler answers queued plans in order and records each text
        // and its flags; on leaving its scope the earlier handler returns.
        ScriptedMessageBoxes boxes;
        boxes.Plan(IDNO);
        boxes.Plan(IDRETRY);
        EXPECT_EQ(AfxMessageBox(L"保存しますか?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
        EXPECT_EQ(AfxMessageBox(L"再試行", MB_RETRYCANCEL), IDRETRY);
        // The plan is used up: each box takes its default button.
        EXPECT_EQ(AfxMessageBox(L"a", MB_YESNO), IDYES);
        // MB_DEFBUTTON2 picks the second button of Yes/No and MB_DEFBUTTON3 the third of
        // Yes/No/Cancel. A box without flags answers IDOK.
        EXPECT_EQ(AfxMessageBox(L"b", MB_YESNO | MB_DEFBUTTON2), IDNO);
        EXPECT_EQ(AfxMessageBox(L"c", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
        EXPECT_EQ(AfxMessageBox(L"d"), IDOK);
        ASSERT_EQ(boxes.Texts().size(), 6u);
        EXPECT_EQ(boxes.Texts()[0], L"保存しますか?");
        EXPECT_EQ(boxes.Flags()[0], MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(boxes.Texts()[5], L"d");
    }
    // The handler in place before the scripted one is back.
    EXPECT_EQ(AfxMessageBox(L"x", MB_OKCANCEL), IDCANCEL);
    // Only the single box after the scope reached the outer handler.
    EXPECT_EQ(outerCalls, 1);
    SetMessageBoxHandler(before);
}

TEST(MessageBox, StringIdsComeFromTheStringTable)
{
    static const StringTableEntry entries[] = {{3162, L"節点が選択されていません。"}, {3170, L"計算を中止しました。"}};
    RegisterStringTable(entries, 2);
    CString text;
    EXPECT_TRUE(FindResString(3170, text));
    EXPECT_EQ(text, L"計算を中止しました。");
    EXPECT_FALSE(FindResString(999999, text));

    ScriptedMessageBoxes boxes;
    // The unsigned overload looks the text up in the registered table. An unknown id shows
    // "Undefined Message".
    AfxMessageBox(3162u, MB_ICONEXCLAMATION);
    AfxMessageBox(999999u);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], L"節点が選択されていません。");
    EXPECT_EQ(boxes.Texts()[1], L"Undefined Message");
}

TEST(Progress, ScopeInstallsAndRestoresTheSink)
{
    // The sink records the last position and status; CancelRequested turns true from the second
    // poll on.
    struct Sink : ProgressSink {
        int pos = -1;
        CString status;
        int polls = 0;
        void SetPos(int p) override { pos = p; }
        void SetStatus(const CString& t) override { status = t; }
        bool CancelRequested() override { return ++polls >= 2; }
    } sink;
    EXPECT_FALSE(CurrentProgress().CancelRequested()); // the quiet default
    {
        ProgressScope scope(sink);
        CurrentProgress().SetPos(40);
        CurrentProgress().SetStatus(L"剛性マトリクス");
        // The first poll is false and the second true, which shows that each call reaches the
        // installed sink.
        EXPECT_FALSE(CurrentProgress().CancelRequested());
        EXPECT_TRUE(CurrentProgress().CancelRequested());
    }
    EXPECT_EQ(sink.pos, 40);
    EXPECT_EQ(sink.status, L"剛性マトリクス");
    // Once the scope has ended the sink gets no more calls, so its position stays at 40.
    CurrentProgress().SetPos(90);
    EXPECT_EQ(sink.pos, 40);
}

TEST(TempFiles, PrivateFolderAndUniqueFiles)
{
    CString folder = GetPrivateTempFolder();
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(folder.Right(1), L"/");
    struct stat st;
    ASSERT_EQ(::stat(folder.ToUtf8().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Repeated calls return the same folder, which is mode 0700 and ends in '/'.
    EXPECT_EQ(GetPrivateTempFolder(), folder);

    CString a = CreateTempFile(L"~Z3", L".txt");
    CString b = CreateTempFile(L"~Z3", L".txt");
    // Separators in the prefix do not escape the folder: no '/' follows the folder part of the
    // name.
    CString c = CreateTempFile(L"../x/");
    ASSERT_FALSE(a.IsEmpty());
    ASSERT_FALSE(c.IsEmpty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.Left(folder.GetLength() + 3), folder + L"~Z3");
    EXPECT_EQ(a.Right(4), L".txt");
    // A prefix with folder separators stays in the private folder.
    EXPECT_EQ(c.Left(folder.GetLength()), folder);
    EXPECT_EQ(c.Find(L'/', folder.GetLength()), -1);
    // Each created file is empty and readable and writable by its owner only.
    ASSERT_EQ(::stat(a.ToUtf8().c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Programs, ArgumentsReachTheProgramUnchanged)
{
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string out = dir.Path("arg.txt");
    // The text holds spaces, quotes, shell operators, substitutions, a glob and non-ASCII
    // characters.
    const CString tricky = L"a b; echo \"x\" | $(touch pwned) `id` 'q' * > y 節点";
    // "sh" becomes $0 and tricky $1. The script writes to a .tmp file and then renames it, so the
    // output file appears only when complete.
    ASSERT_TRUE(StartProgram(L"/bin/sh", {L"-c", L"printf %s \"$1\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"", L"sh", tricky,
                                          CString::FromUtf8(out)}));
    std::string got;
    // StartProgram does not wait, so the test polls up to 200 times 25 ms, which is 5 s.
    for (int i = 0; i < 200 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        got = TempDir::ReadAll(out);
    }
    EXPECT_EQ(got, tricky.ToUtf8());
    // No file named "pwned" appeared, so nothing in the text ran as a command.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(StartProgram(L"/nonexistent/program", {}));
    EXPECT_FALSE(StartProgram(CString(), {}));
}

// How a watched program ended reaches the user's thread through its poster
// (the window backend's); the waiting does not block the caller.
TEST(Programs, AWatchedProgramsExitStatusReachesTheUsersThread)
{
    // The poster stores tasks under a mutex because the exit callback is posted from another
    // thread.
    std::mutex lock;
    std::vector<std::function<void()>> posted;
    UserThreadPoster previous = SetUserThreadPoster([&](std::function<void()> task) {
        std::lock_guard<std::mutex> g(lock);
        posted.push_back(std::move(task));
    });
    // Starts the program with a callback, waits up to 400 times 10 ms for one posted task, then
    // runs it here, where it sets status. The value 99 shows that no task ran.
    auto endOf = [&](const CString& program, const std::vector<CString>& args) {
        int status = 99;
        EXPECT_TRUE(StartProgram(program, args, [&status](int s) { status = s; })) << program.ToUtf8();
        for (int i = 0; i < 400; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::lock_guard<std::mutex> g(lock);
            if (!posted.empty())
                break;
        }
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> g(lock);
            tasks.swap(posted);
        }
        EXPECT_EQ(tasks.size(), 1u) << program.ToUtf8();
        for (auto& t : tasks)
            t(); // on this, the user's, thread
        return status;
    };
    EXPECT_EQ(endOf(L"true", {}), 0);
    EXPECT_EQ(endOf(L"false", {}), 1);
    EXPECT_EQ(endOf(L"/bin/sh", {L"-c", L"exit 4"}), 4);
    // A program ended by a signal reports -1.
    EXPECT_EQ(endOf(L"/bin/sh", {L"-c", L"kill -9 $$"}), -1) << "ended by a signal";
    bool called = false;
    EXPECT_FALSE(StartProgram(L"/nonexistent/program", {}, [&called](int) { called = true; }));
    SetUserThreadPoster(std::move(previous));
    // A start that fails returns false and never calls the callback. This is checked after the
    // poster is restored.
    EXPECT_FALSE(called);
}

TEST(Programs, InstalledHandlersAnswerForTheHost)
{
    // A start handler sees the program and the argument list as given.
    std::vector<std::pair<CString, std::vector<CString>>> started;
    // The handler replaces the real start, and its return value becomes StartProgram's result.
    ProgramStartHandler previous = SetProgramStartHandler([&](const CString& p, const std::vector<CString>& a) {
        started.emplace_back(p, a);
        return p != L"missing";
    });
    EXPECT_TRUE(OpenWithDefaultProgram(L"-report.html"));
    EXPECT_FALSE(StartProgram(L"missing", {L"a b"}));
    SetProgramStartHandler(std::move(previous));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].first, L"xdg-open");
    ASSERT_EQ(started[0].second.size(), 1u);
    // OpenWithDefaultProgram runs xdg-open. A relative name beginning with '-' is passed as
    // ./-report.html, so it cannot be read as an option.
    EXPECT_EQ(started[0].second[0], L"./-report.html");
    EXPECT_EQ(started[1].second[0], L"a b");

    // Without a dialog nobody chooses a file; with one, its answer counts.
    CString chosen = L"unchanged";
    // The request gives the initial path, the default extension and a '|'-separated filter list.
    const SaveFileRequest request{L"/data/frame.html", L"html", L"html(*.html)|*.html|ALL(*.*)|*.*||"};
    EXPECT_FALSE(AskSaveFileName(request, chosen));
    SaveFileHandler before = SetSaveFileHandler([](const SaveFileRequest& r, CString& out) {
        out = r.initialPath + L"2";
        return true;
    });
    EXPECT_TRUE(AskSaveFileName(request, chosen));
    EXPECT_EQ(chosen, L"/data/frame.html2");
    SetSaveFileHandler(std::move(before));
}

TEST(Programs, ProgramFolderIsTheExecutablesFolder)
{
    CString folder = GetProgramFolder();
    EXPECT_EQ(folder.Right(1), L"/");
    // The test executable itself lies in this folder.
    EXPECT_TRUE(std::filesystem::exists((folder + L"test_framework_base").ToUtf8()));
    SetProgramFolder(L"/opt/zuv");
    // An override gains a trailing '/', and an empty one restores the executable's folder.
    EXPECT_EQ(GetProgramFolder(), L"/opt/zuv/");
    SetProgramFolder(CString());
    EXPECT_EQ(GetProgramFolder(), folder);
}
