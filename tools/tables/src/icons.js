// The vector icon table: published Material Design paths as absolute moves, lines and cubic curves.
import { existsSync, readFileSync } from 'node:fs';
import svgpath from 'svgpath';

const PACKAGE = new URL('../node_modules/material-design-icons/', import.meta.url);
const CATEGORIES = [
  'navigation',
  'action',
  'alert',
  'content',
  'editor',
  'hardware',
  'image',
  'notification',
  'social',
  'toggle',
];
const [MOVE, LINE, CURVE] = [1, 2, 6];

// "ours=published" where the two names differ.
const ICONS_24 = `check_circle announcement assessment date_range event_available delete_bin=delete delete_forever
  description done favorite favorite_line=favorite_border grade_star=grade help help_line=help_outline home info
  info_line=info_outline label label_line=label_outline language launch list line_weight open_with pan_tool
  report_problem search settings settings_app=settings_applications subject touch_app zoom_in zoom_out add add_circle
  clear create gesture font=font_download redo undo arrow_down=keyboard_arrow_down arrow_left=keyboard_arrow_left
  arrow_right=keyboard_arrow_right arrow_up=keyboard_arrow_up control=more_horiz brush color_lens crop
  smile=sentiment_satisfied smile_very=sentiment_very_satisfied check_box check_box_line=check_box_outline_blank
  radio_btn_on=radio_button_checked radio_btn_off=radio_button_unchecked`;
const ICONS_18 = `border_color emoticon edit=mode_edit cancel check close expand_less expand_more fullscreen
  fullscreen_exit menu more_horiz more_vert refresh`;

const circle = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 0 0 ${2 * r} 0a${r} ${r} 0 0 0 ${-2 * r} 0z`;

const OWN_PATHS = {
  border_color: 'M0 15h18v3H0z',
  emoticon:
    circle(9, 9, 8) +
    circle(9, 9, 6.5) +
    circle(6, 7, 1) +
    circle(12, 7, 1) +
    'M9 13.5c2.14 0 3.92-1.5 4.38-3.5H4.62c.46 2 2.24 3.5 4.38 3.5z',
};

// Only path elements count: the eyes of "smile" are circle elements, and it goes without them.
function publishedPath(name, size) {
  const file = CATEGORIES.map((c) => new URL(`${c}/svg/production/ic_${name}_${size}px.svg`, PACKAGE)).find(existsSync);
  if (!file) throw new Error(`no ${size}-unit icon "${name}"`);
  return [...readFileSync(file, 'utf8').matchAll(/<path[^>]* d="([^"]+)"/g)].map((m) => m[1]).join('');
}

function convert(text, size) {
  const commands = [];
  const coordinates = [];
  const add = (code, ...numbers) => {
    commands.push(code);
    coordinates.push(...numbers.map((n) => Math.round(n * 100) / 100));
  };
  let start = [0, 0];
  svgpath(text)
    .abs()
    .unarc()
    .unshort()
    .iterate(([letter, ...args], _, x, y) => {
      if (letter === 'M') add(MOVE, ...(start = args));
      else if (letter === 'L') add(LINE, ...args);
      else if (letter === 'H') add(LINE, args[0], y);
      else if (letter === 'V') add(LINE, x, args[0]);
      else if (letter === 'C') add(CURVE, ...args);
      else if (letter === 'Z') add(LINE, ...start);
      else throw new Error(`unexpected path command ${letter}`);
    });
  return { box: [size, size, 0, 0, size, size], commands, coordinates };
}

export function iconTable() {
  const icons = [
    [ICONS_24, 24],
    [ICONS_18, 18],
  ].flatMap(([list, size]) =>
    list.split(/\s+/).map((item) => {
      const [name, published = name] = item.split('=');
      return { name, ...convert(OWN_PATHS[name] ?? publishedPath(published, size), size) };
    }),
  );
  const refreshSvg =
    '<svg xmlns="http://www.w3.org/2000/svg" width="18" height="18" viewBox="0 0 18 18">' +
    `<path d="${publishedPath('refresh', 18)}"/></svg>`;
  return { refreshSvg, icons };
}
