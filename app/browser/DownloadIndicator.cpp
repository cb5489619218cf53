/*
 * Keeps download rows in a scrolling list and shows or hides its window to suit. Add puts a new
 * row at the bottom and brings the window up; the row's Removed signal leads to Remove, which
 * hides the window when no row is left. Both count on the stretch staying the layout's last item.
 */
#include "app/browser/DownloadIndicator.h"

#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/browser/DownloadRow.h"
#include "app/browser/WindowPlacement.h"

DownloadIndicator::DownloadIndicator(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("downloadIndicator"));
    setWindowTitle(QStringLiteral("下载"));
    setAttribute(Qt::WA_ShowWithoutActivating);  // a download must not take the user's focus
    resize(380, 120);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(2);
    m_rows->addStretch(1);
    scroll->setWidget(list);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(scroll);
}

DownloadRow* DownloadIndicator::Add(QWebEngineDownloadRequest* request) {
    auto* row = new DownloadRow(request, this);
    connect(row, &DownloadRow::Removed, this, &DownloadIndicator::Remove);
    m_rows->insertWidget(m_rows->count() - 1, row);  // above the stretch
    // Placed only while hidden, so a window the user has moved stays put when another download
    // starts.
    if (!isVisible()) PlaceBesideOwner();
    show();
    raise();
    return row;
}

void DownloadIndicator::Remove(DownloadRow* row) {
    m_rows->removeWidget(row);
    // The row is still emitting its own signal here, so it must not be destroyed until control is
    // back in the event loop.
    row->deleteLater();
    if (m_rows->count() == 1)  // only the stretch is left
        hide();
}

void DownloadIndicator::PlaceBesideOwner() {
    // Without a window manager a new window opens at 0,0, over the owner's own controls.
    QWidget* owner = parentWidget();
    if (owner == nullptr || owner->screen() == nullptr) return;
    move(PlaceBeside(owner->frameGeometry(), frameGeometry().size(),
                     owner->screen()->availableGeometry()));
}
