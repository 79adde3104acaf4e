/*
 * Paints a fixed series of edit screens and sends each one to the printer through a single print
 * job. A table holds the order of the pages, their layout and what a stop means at that point; one
 * loop walks it. The screen saved at the start is put back on every way out.
 */
#include "editors/report.h"

#include "editors/edit_screens.h"
#include "ui/page_printer.h"

namespace tq83rd {
namespace {

// What follows a page that was stopped.
enum class OnStop { EndReport, NextPage };

struct ReportPage {
    void (*paint)(EditContext&);
    PageLayout layout;
    OnStop on_stop;
};

// The table holds plain function pointers, which leave no room for a page number, so each page
// gets its own instance.
template <int Page>
void paint_code_page_at(EditContext& context) {
    paint_code_page(context, Page);
}

constexpr ReportPage REPORT_PAGES[] = {
    {paint_code_page_at<0>, {.date_header = true}, OnStop::EndReport},
    {paint_code_page_at<1>, {.date_header = true}, OnStop::NextPage},
    {paint_code_page_at<2>, {.date_header = true}, OnStop::NextPage},
    {paint_code_page_at<3>, {.date_header = true}, OnStop::EndReport},
    {paint_features_screen, {}, OnStop::NextPage},
    {paint_more_features_screen, {}, OnStop::EndReport},
    {paint_alert_screen, {}, OnStop::EndReport},
    {paint_prompts_screen, {.form_feed_before = true}, OnStop::EndReport},
    {paint_password_ota_screen, {.form_feed_after = true}, OnStop::EndReport},
};

}  // namespace

void print_configuration_report(EditContext& context) {
    const SavedArea beneath(context.ui.screen, WHOLE_SCREEN);
    PrintJob job(context.ui);
    for (const ReportPage& page : REPORT_PAGES) {
        page.paint(context);
        const PrintResult result = job.print_screen(page.layout);
        if (result == PrintResult::Failed) return;
        // A stop on the second row goes on with the third, while one on the fourth ends the
        // report.
        if (result == PrintResult::Stopped && page.on_stop == OnStop::EndReport) return;
    }
}

}  // namespace tq83rd
