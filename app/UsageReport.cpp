/*
 * Builds the usage report as a list of GBK pieces and sends them over one TCP connection. The
 * pieces join without separators into a single line: identification, question results, paper
 * results, favourites and the closing LF. Their order is therefore the order on the wire, and
 * SendUsageReport must send them as they stand in the list.
 */
#include "app/UsageReport.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "platform/base/Text.h"
#include "platform/base/TimeFormat.h"
#include "platform/net/TcpClient.h"

namespace {

void Add(std::vector<std::string>& pieces, std::string gbk) {
    // Every piece passes through here, so none enters the list above the limit. A piece that is
    // cut loses its end, which in the first piece is the <ver:> field.
    pieces.emplace_back(plat::text::gbk_prefix(gbk, kMaxUsageReportPiece));
}

}  // namespace

std::vector<std::string> BuildUsageReport(const UsageReportInput& input,
                                          const ReportServerSettings& settings,
                                          const std::vector<std::unique_ptr<CTM>>& questions,
                                          const std::vector<std::unique_ptr<CKM>>& subjects) {
    std::vector<std::string> pieces;
    const auto seconds_used = static_cast<std::int32_t>(input.end - input.start);
    // Cleaning the identifiers again keeps the tags intact even for settings that were not filled
    // by Read; the subject key is cleaned only here.
    Add(pieces, plat::text::to_gbk("<code:1><km:" + CleanReportField(input.subject_key) +
                                   "><serial:" + CleanReportField(settings.serial) +
                                   "><xxm:" + CleanReportField(settings.xxm) +
                                   "><disk:" + CleanReportField(settings.disk) +
                                   "><start:" + plat::timefmt::LocalDateTime(input.start) +
                                   "><len:" + std::to_string(seconds_used) +
                                   "><ver:" + std::to_string(input.data_version) + ">"));

    bool any = false;
    for (const auto& tm : questions) {
        if (tm && tm->m_nResult != TMRESULT_NONE) {
            // The opening tag waits for the first answered question, so a report without results
            // has no <tm> section at all.
            if (!any) {
                Add(pieces, "<tm>");
                any = true;
            }
            // Adding 1 keeps the code from being negative: wrong -1 is sent as 0, partial 1 as 2
            // and right 2 as 3. ProgressReply::Parse subtracts it again.
            Add(pieces,
                "<" + std::to_string(tm->m_nID) + ":" + std::to_string(tm->m_nResult + 1) + ">");
        }
    }
    if (any) {
        Add(pieces, "</tm>");
    }

    any = false;
    for (const auto& km : subjects) {
        if (!km) {
            continue;
        }
        for (const auto& test : km->m_arrTest) {
            // Papers without a time of change are left out; ParsePapers likewise drops items whose
            // time is not above zero.
            if (test && test->m_tLastChange > 0) {
                if (!any) {
                    Add(pieces, "<test>");
                    any = true;
                }
                // The server keeps the time as 32 bits.
                const auto last_change = static_cast<std::int32_t>(test->m_tLastChange);
                Add(pieces, "<" + std::to_string(test->m_nTestID) + ":" +
                                std::to_string(last_change) + ":" +
                                std::to_string(test->m_nTimeUsed) + ":" +
                                std::to_string(test->m_nScore) + ">");
            }
        }
    }
    if (any) {
        Add(pieces, "</test>");
    }

    // Unlike the two sections before it, this one is written even when it is empty. Each id
    // carries its own comma, the last included, which suits ParseFavourites, since that discards
    // the text after the last comma.
    Add(pieces, "<fav>");
    for (const auto& tm : questions) {
        if (tm && tm->m_bFavorite) {
            Add(pieces, std::to_string(tm->m_nID) + ",");
        }
    }
    Add(pieces, "</fav>");
    Add(pieces, "\n");
    return pieces;
}

// False means that no host is set or no connection was made. True says only that the server was
// reached, because a send that fails midway ends the loop and still returns true.
bool SendUsageReport(const ReportServerSettings& settings, const std::vector<std::string>& pieces) {
    if (settings.report_host.empty()) {
        return false;
    }
    plat::net::TcpClient client(settings.timeouts);
    if (!client.Connect(settings.report_host, settings.port, settings.fallback_address)) {
        return false;
    }
    for (const std::string& piece : pieces) {
        if (!client.SendAll(piece)) {
            break;  // the server has gone: the rest cannot arrive either
        }
    }
    client.Close();
    return true;
}
