/*
 * Connects the progress download and the usage report with the loaded questions and subjects.
 * DownloadProgress and StartProgressDownload work on the same ProgressDownload object; its reply
 * waits in the hand-over until MergeDownloadedProgress takes it and merges it into s_arrTM and
 * s_pCurKM. Server settings are read from cfg.ini anew for each request.
 */
#include <string>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "app/ProgressDownload.h"
#include "app/ProgressMerge.h"
#include "app/UsageReport.h"
#include "platform/base/Clock.h"

std::int64_t Globals::s_tmUsageStart = 0;
std::int64_t Globals::s_tmUsageEnd = 0;

namespace {

ReportServerSettings ReadReportSettings() {
    return ReportServerSettings::Read(Globals::PathOf("cfg.ini"));
}

std::string ProgressRequest(const ReportServerSettings& settings) {
    return ProgressDownload::RequestLine(Globals::GetSubjectKey(), settings,
                                         std::to_string(Globals::s_nDataVersion));
}

void LogReply(const std::string& text) {
    Globals::WriteLog(text);
}

}  // namespace

// Built on the first call and shared by all callers, so that StopProgressDownload reaches the run
// that StartProgressDownload began.
ProgressDownload& Globals::Progress() {
    static ProgressDownload download;
    return download;
}

bool Globals::DownloadProgress() {
    const ReportServerSettings settings = ReadReportSettings();
    return Progress().Run(settings, ProgressRequest(settings), LogReply) ==
           ProgressDownload::Outcome::HandedOver;
}

bool Globals::StartProgressDownload(std::function<void()> on_ready, std::function<void()> on_end) {
    ReportServerSettings settings = ReadReportSettings();
    // Built in its own statement because settings is moved from in the next one.
    std::string request = ProgressRequest(settings);
    return Progress().Start(std::move(settings), std::move(request), LogReply, std::move(on_ready),
                            std::move(on_end));
}

// Returns false and changes nothing when no reply is waiting.
bool Globals::MergeDownloadedProgress() {
    std::optional<ProgressReply> reply = Progress().HandOver().Take();
    if (!reply) {
        return false;
    }
    MergeProgress(*reply, s_arrTM, s_pCurKM);
    return true;
}

void Globals::StopProgressDownload() {
    Progress().Stop();
}

// The end time is taken here, at sending; s_tmUsageStart must have been set before, or the report
// starts at 0.
bool Globals::SendUsageReport() {
    s_tmUsageEnd = Clock().WallTime();
    const ReportServerSettings settings = ReadReportSettings();
    UsageReportInput input;
    input.subject_key = GetSubjectKey();
    input.start = s_tmUsageStart;
    input.end = s_tmUsageEnd;
    input.data_version = s_nDataVersion;
    // The leading :: is needed: without it the name finds this member and hides the free function.
    return ::SendUsageReport(settings, BuildUsageReport(input, settings, s_arrTM, s_arrKM));
}
