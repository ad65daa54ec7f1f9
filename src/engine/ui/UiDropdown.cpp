/*
 * Keeps a selected index into a list of options and draws both the closed field and the pop-up
 * list. Whether the list is open is not stored here: UiSystem holds the open dropdown, and Show,
 * Hide and IsOpen go through it. ListRect, RowAt and DrawList share the same row height and margin
 * helpers, so the row hit by the pointer is the row drawn there. The highlight moves independently
 * of the value until Choose closes the list and commits a row.
 */
#include "engine/ui/UiDropdown.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

int RowCount(const std::vector<std::string>& options) {
    return static_cast<int>(options.size());
}

// Rows are a little shorter than the field; the list has a small margin inside its edge.
float RowHeight(const RectF& field) {
    return field.h * 0.9f;
}
// Serves both as the space between field and list and as the padding inside the list, and never
// falls below 2 pixels.
float ListMargin(const RectF& field) {
    return std::max(field.h * 0.08f, 2.0f);
}

} // namespace

void UiDropdown::SetValueWithoutNotify(int index) {
    // Empty options need their own case: the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    value = options.empty() ? 0 : std::clamp(index, 0, RowCount(options) - 1);
}

void UiDropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) lands on 2 again and
    // notifies nobody. The callback runs from a copy so that it may replace onValueChanged while
    // running.
    if (value != before && onValueChanged) {
        const std::function<void(int)> call = onValueChanged;
        call(value);
    }
}

bool UiDropdown::IsOpen() const {
    const UiSystem* ui = System();
    return ui && ui->OpenDropdown() == this;
}

void UiDropdown::Show() {
    if (!IsInteractable() || options.empty() || IsOpen()) return;
    // Clamped again in case options has shrunk since value was set.
    m_highlight.value = std::clamp(value, 0, RowCount(options) - 1);
    System()->ShowDropdown(this);
}

void UiDropdown::Hide() {
    if (UiSystem* ui = System()) ui->HideDropdown(this);
}

void UiDropdown::OnDeactivate() {
    // Closed before the base class deactivates, so that UiSystem is not left with an inactive
    // dropdown as the open one.
    Hide();
    UiSelectable::OnDeactivate();
}

void UiDropdown::OnPointerClick() {
    if (IsOpen())
        Hide();
    else
        Show();
}

void UiDropdown::OnSubmit() {
    // Unlike a click, a submit never closes the list, because Show returns at once when it is
    // already open.
    Show();
}

RectF UiDropdown::ListRect() const {
    const RectF field = ScreenRect();
    const float rows = static_cast<float>(RowCount(options));
    const float gap = ListMargin(field);
    const float h = rows * RowHeight(field) + 2 * gap;
    RectF list{field.x, field.y + field.h + gap, field.w, h};
    float screenH = 0;
    UiFrame frame;
    // Resolve succeeds only after finding a canvas, so frame.canvas is set here. Otherwise screenH
    // stays 0 and the list goes below the field.
    if (RectTransform::Resolve(entity(), frame)) screenH = frame.canvas->ScreenSize().y;
    // Flips above only when the list overflows the bottom and fits on top. A field 40 high at y
    // 600 with five options needs 186.4: below, it would end at 829.6 in a 720 window, so it moves
    // to 410.4. If neither side fits, it stays below.
    if (screenH > 0 && list.y + list.h > screenH && field.y - gap - h >= 0) list.y = field.y - gap - h;
    return list;
}

int UiDropdown::RowAt(Vec2 p) const {
    if (!IsOpen() || options.empty()) return -1;
    const RectF list = ListRect();
    if (!RectContains(list, p)) return -1;
    const RectF field = ScreenRect();
    const float rowH = RowHeight(field);
    // A field without height would otherwise divide by zero.
    if (rowH <= 0) return -1;
    const int row = static_cast<int>((p.y - list.y - ListMargin(field)) / rowH);
    // Points in the margins count as the nearest row. With five rows of 36 and a margin of 3.2, a
    // point 186 down the list computes row 5, which becomes 4.
    return std::clamp(row, 0, RowCount(options) - 1);
}

void UiDropdown::SetHighlight(int row) {
    if (!options.empty()) m_highlight.value = std::clamp(row, 0, RowCount(options) - 1);
}

void UiDropdown::Choose(int row) {
    // Hidden first, so onValueChanged runs with the list already closed. A row out of range, such
    // as the -1 from RowAt, only closes it.
    Hide();
    if (row >= 0 && row < RowCount(options)) SetValue(row);
}

void UiDropdown::Draw(UiDrawContext& ctx, const RectF& rect) {
    const float s = ctx.scale;
    const SelectionState state = State();
    const float radius = ctx.theme.fieldRadius * s;
    Color fill =
        state == SelectionState::Disabled ? Desaturate(color) : ClampColor(Modulate(color, StateColor()));
    ctx.painter.Shadow({rect.x, rect.y + 3 * s, rect.w, rect.h}, radius, 8 * s, ctx.theme.shadowColor);
    ctx.painter.FillRoundedRect(rect, radius, Mix(fill, Color::White(), 0.10f),
                                Mix(fill, Color::Black(), 0.22f));
    const Color border = IsOpen() ? ctx.theme.accent : ctx.theme.fieldBorder;
    ctx.painter.StrokeRoundedRect(rect, radius, std::max(2.0f * s, 1.0f), border);
    // Chevron pointing at where the list opens.
    const float cx = rect.x + rect.w - rect.h * 0.5f, cy = rect.y + rect.h * 0.5f, k = rect.h * 0.14f;
    // Window y runs down, so 1 puts the middle point below the two ends and -1 puts it above them.
    const float flip = IsOpen() ? -1.0f : 1.0f;
    const Color chevron = state == SelectionState::Disabled ? ctx.theme.mutedText : ctx.theme.textColor;
    ctx.painter.Line({cx - k * 1.2f, cy - k * 0.5f * flip}, {cx, cy + k * 0.6f * flip},
                     std::max(3.0f * s, 1.5f), chevron);
    ctx.painter.Line({cx, cy + k * 0.6f * flip}, {cx + k * 1.2f, cy - k * 0.5f * flip},
                     std::max(3.0f * s, 1.5f), chevron);
    if (options.empty()) return;
    const float pad = 14.0f * s;
    const std::string& caption = options[std::clamp(value, 0, RowCount(options) - 1)];
    // The width leaves out a square of the field's height at the right, where the chevron is
    // centred.
    DrawLabel(ctx, caption, {rect.x + pad, rect.y, rect.w - pad - rect.h, rect.h}, fontSize, labelColor,
              TextAlign::Left, false);
}

void UiDropdown::DrawList(UiDrawContext& ctx) {
    if (options.empty()) return;
    const float s = ctx.scale;
    const RectF list = ListRect();
    const RectF field = ScreenRect();
    const float radius = ctx.theme.fieldRadius * s;
    ctx.painter.Shadow({list.x, list.y + ctx.theme.shadowOffset * s, list.w, list.h}, radius,
                       ctx.theme.shadowBlur * s, ctx.theme.shadowColor);
    const Color panel{ctx.theme.panelColor.r, ctx.theme.panelColor.g, ctx.theme.panelColor.b,
                      1}; // nothing shows through
    ctx.painter.FillRoundedRect(list, radius, Mix(panel, Color::White(), 0.05f), panel);
    ctx.painter.StrokeRoundedRect(list, radius, std::max(2.0f * s, 1.0f), ctx.theme.panelBorder);
    const float rowH = RowHeight(field), gap = ListMargin(field);
    const float pad = 14.0f * s;
    for (int i = 0; i < RowCount(options); ++i) {
        // Starts at the same margin that RowAt subtracts; change one and the pointer picks a
        // different row from the one shown.
        const RectF row{list.x + gap, list.y + gap + i * rowH, list.w - 2 * gap, rowH};
        if (i == m_highlight.value)
            ctx.painter.FillRoundedRect(row, std::max(radius - gap, 2.0f), ctx.theme.listHighlight);
        if (i == value) {
            const RectF bar{row.x + 4 * s, row.y + row.h * 0.25f, std::max(4.0f * s, 2.0f), row.h * 0.5f};
            ctx.painter.FillRoundedRect(bar, bar.w * 0.5f, ctx.theme.accent);
        }
        const Color text = i == value ? ctx.theme.accent : labelColor;
        DrawLabel(ctx, options[i], {row.x + pad, row.y, row.w - 2 * pad, row.h}, fontSize, text,
                  TextAlign::Left, false);
    }
}

} // namespace engine
