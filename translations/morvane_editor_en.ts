<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Commands</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>再度開く(&amp;R)</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>再度開く</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>最近開いたファイル(&amp;L)</source>
        <translation>Recent Fi&amp;les</translation>
    </message>
    <message>
        <source>上書き保存(&amp;B)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>名前を付けて保存[ver1.8b](&amp;F)</source>
        <translation>Save As [ver1.8&amp;b]…</translation>
    </message>
    <message>
        <source>テキスト/CSVファイルを開く(&amp;T)</source>
        <translation>Open &amp;Text/CSV File…</translation>
    </message>
    <message>
        <source>テキストファイルに保存(&amp;S)</source>
        <translation>Save as Te&amp;xt File…</translation>
    </message>
    <message>
        <source>CSVファイルに保存(&amp;C)</source>
        <translation>Save as &amp;CSV File…</translation>
    </message>
    <message>
        <source>起動中のVBAから直接読込む(&amp;G)</source>
        <translation>&amp;Get Cheats from the Running VBA</translation>
    </message>
    <message>
        <source>起動中のVBAから直接読込む</source>
        <translation>Get Cheats from the Running VBA</translation>
    </message>
    <message>
        <source>起動中のVBAに直接入力(&amp;W)</source>
        <translation>&amp;Write Cheats into the Running VBA</translation>
    </message>
    <message>
        <source>起動中のVBAに直接入力</source>
        <translation>Write Cheats into the Running VBA</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>グリッド(&amp;G)</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>元に戻す(&amp;Z)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;Y)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>切り取り(&amp;X)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;V)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>全て切り取り</source>
        <translation>Cut All</translation>
    </message>
    <message>
        <source>全てコピー</source>
        <translation>Copy All</translation>
    </message>
    <message>
        <source>全て削除</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>入力欄が空白の列を削除(&amp;K)</source>
        <translation>Delete Rows with Blan&amp;k Fields</translation>
    </message>
    <message>
        <source>空白の列を詰める(&amp;P)</source>
        <translation>Close Up Blank Ro&amp;ws</translation>
    </message>
    <message>
        <source>列を切り取り詰める(&amp;T)</source>
        <translation>Cut and Clo&amp;se Up</translation>
    </message>
    <message>
        <source>切り取り列を詰める(&amp;T)</source>
        <translation>Cut and Clo&amp;se Up</translation>
    </message>
    <message>
        <source>列を削除し詰める(&amp;S)</source>
        <translation>Delete a&amp;nd Close Up</translation>
    </message>
    <message>
        <source>削除し列を詰める(&amp;S)</source>
        <translation>Delete a&amp;nd Close Up</translation>
    </message>
    <message>
        <source>空白の列を全て詰める</source>
        <translation>Close Up All Blank Rows</translation>
    </message>
    <message>
        <source>空白の列を挿入(&amp;I)</source>
        <translation>&amp;Insert Blank Rows</translation>
    </message>
    <message>
        <source>上に移動</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>上に移動(&amp;U)</source>
        <translation>&amp;Move Up</translation>
    </message>
    <message>
        <source>下に移動</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>下に移動(&amp;D)</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <source>有効(&amp;E)</source>
        <translation>&amp;Enable</translation>
    </message>
    <message>
        <source>無効(&amp;D)</source>
        <translation>Disa&amp;ble</translation>
    </message>
    <message>
        <source>無効(&amp;N)</source>
        <translation>Disa&amp;ble</translation>
    </message>
    <message>
        <source>反転(&amp;R)</source>
        <translation>Re&amp;verse</translation>
    </message>
    <message>
        <source>全て有効</source>
        <translation>Enable All</translation>
    </message>
    <message>
        <source>全て無効</source>
        <translation>Disable All</translation>
    </message>
    <message>
        <source>全て反転</source>
        <translation>Reverse All</translation>
    </message>
    <message>
        <source>チートコードを大文字に変換(&amp;U)</source>
        <translation>C&amp;odes to Upper Case</translation>
    </message>
    <message>
        <source>チートコードを大文字に変換(&amp;B)</source>
        <translation>C&amp;odes to Upper Case</translation>
    </message>
    <message>
        <source>チートコードを小文字に変換(&amp;L)</source>
        <translation>Codes to &amp;Lower Case</translation>
    </message>
    <message>
        <source>全てのチートコードを大文字に変換</source>
        <translation>All Codes to Upper Case</translation>
    </message>
    <message>
        <source>全てのチートコードを小文字に変換</source>
        <translation>All Codes to Lower Case</translation>
    </message>
    <message>
        <source>クリップボードにコピー(&amp;B)</source>
        <translation>Cop&amp;y to Clipboard</translation>
    </message>
    <message>
        <source>全て選択(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>選択範囲を昇順ソート(&amp;U)</source>
        <translation>Sort Selection &amp;Ascending</translation>
    </message>
    <message>
        <source>選択範囲を降順ソート(&amp;D)</source>
        <translation>Sort Selection &amp;Descending</translation>
    </message>
    <message>
        <source>全て昇順ソート(&amp;T)</source>
        <translation>Sort All Asc&amp;ending</translation>
    </message>
    <message>
        <source>全て降順ソート(&amp;B)</source>
        <translation>Sort All Descendi&amp;ng</translation>
    </message>
    <message>
        <source>検索(&amp;F)</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>置換(&amp;I)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>置換</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>全て置換(&amp;A)</source>
        <translation>Replace A&amp;ll</translation>
    </message>
    <message>
        <source>設定(&amp;C)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>行の縦幅(&amp;R)</source>
        <translation>&amp;Row Height</translation>
    </message>
    <message>
        <source>グリッドの線の表示(&amp;I)</source>
        <translation>Grid &amp;Lines</translation>
    </message>
    <message>
        <source>縦線を表示(&amp;V)</source>
        <translation>&amp;Vertical Lines</translation>
    </message>
    <message>
        <source>横線を表示(&amp;H)</source>
        <translation>&amp;Horizontal Lines</translation>
    </message>
    <message>
        <source>検索・置換(&amp;S)</source>
        <translation>&amp;Search and Replace</translation>
    </message>
    <message>
        <source>チートコード・コメントから検索(&amp;D)</source>
        <translation>In Codes &amp;and Comments</translation>
    </message>
    <message>
        <source>チートコードから検索(&amp;O)</source>
        <translation>In &amp;Codes Only</translation>
    </message>
    <message>
        <source>コメントから検索(&amp;T)</source>
        <translation>In Co&amp;mments Only</translation>
    </message>
    <message>
        <source>テキスト出力(&amp;T)</source>
        <translation>&amp;Text Output</translation>
    </message>
    <message>
        <source>有効/無効を出力(&amp;E)</source>
        <translation>Include &amp;Enabled/Disabled</translation>
    </message>
    <message>
        <source>チートコードを出力(&amp;O)</source>
        <translation>Include Cheat &amp;Codes</translation>
    </message>
    <message>
        <source>コメントを出力(&amp;T)</source>
        <translation>Include Commen&amp;ts</translation>
    </message>
    <message>
        <source>コード入力オプション(&amp;C)</source>
        <translation>&amp;Code Entry</translation>
    </message>
    <message>
        <source>コードとコメントの欄をそれぞれ分けて入力(&amp;D)</source>
        <translation>Codes and Comments in &amp;Separate Boxes</translation>
    </message>
    <message>
        <source>コード欄にコードとコメントをまとめて入力(&amp;C)</source>
        <translation>Codes and Comments &amp;Together in the Code Box</translation>
    </message>
    <message>
        <source>ウインドウ下部を表示(&amp;W)</source>
        <translation>Show the &amp;Entry Area</translation>
    </message>
    <message>
        <source>グリッドの高さをデフォルトに戻す(&amp;H)</source>
        <translation>Reset Grid &amp;Height</translation>
    </message>
    <message>
        <source>デフォルトのフォルダの指定(&amp;D)</source>
        <translation>Choose &amp;Default Folder…</translation>
    </message>
    <message>
        <source>デフォルトのフォルダの優先度(&amp;F)</source>
        <translation>Default &amp;Folder Priority</translation>
    </message>
    <message>
        <source>作業中のフォルダを優先(&amp;W)</source>
        <translation>Prefer the &amp;Working Folder</translation>
    </message>
    <message>
        <source>指定されたフォルダを優先(&amp;A)</source>
        <translation>Prefer the &amp;Chosen Folder</translation>
    </message>
    <message>
        <source>常に最前面に表示(&amp;G)</source>
        <translation>Always on To&amp;p</translation>
    </message>
    <message>
        <source>常に起動中のVBAからチートコードを読込む(&amp;V)</source>
        <translation>Always Read Cheats from the Running &amp;VBA</translation>
    </message>
    <message>
        <source>チートコードの直接入力後にVBAをアクティブにする(&amp;A)</source>
        <translation>&amp;Activate VBA After Writing Cheats</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>改造コードの検索結果入力支援(&amp;S)</source>
        <translation>&amp;Search Result Assistant…</translation>
    </message>
    <message>
        <source>+ｈコード生成(&amp;A)</source>
        <translation>+h Code Gener&amp;ator…</translation>
    </message>
    <message>
        <source>基数変換(&amp;R)</source>
        <translation>&amp;Radix Converter…</translation>
    </message>
    <message>
        <source>コードタイプ変換(&amp;T)</source>
        <translation>Code &amp;Type Converter…</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Webサイト(&amp;W)</source>
        <translation>&amp;Web Site</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;About Morvane</translation>
    </message>
    <message>
        <source>コード診断(&amp;G)</source>
        <translation>&amp;Check codes…</translation>
    </message>
</context>
<context>
    <name>morvane::gui::CheatGridModel</name>
    <message>
        <source>チートコード</source>
        <translation>Cheat Code</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>morvane::gui::TAddForm</name>
    <message>
        <source>+hコード生成</source>
        <translation>+h Code Generator</translation>
    </message>
    <message>
        <source>基底アドレス：</source>
        <translation>Base address:</translation>
    </message>
    <message>
        <source>基底データ：</source>
        <translation>Base data:</translation>
    </message>
    <message>
        <source>加算回数算出方法</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>+h回数指定</source>
        <translation>Add +h</translation>
    </message>
    <message>
        <source>到達アドレス指定</source>
        <translation>Until address</translation>
    </message>
    <message>
        <source>回</source>
        <translation>times</translation>
    </message>
    <message>
        <source>迄</source>
        <translation>reached</translation>
    </message>
    <message>
        <source>コード欄に出力</source>
        <translation>Add to Code Box</translation>
    </message>
</context>
<context>
    <name>morvane::gui::TCheatTypeTransform</name>
    <message>
        <source>コードタイプ変更</source>
        <translation>Code Type Converter</translation>
    </message>
</context>
<context>
    <name>morvane::gui::TCodeDoctorForm</name>
    <message>
        <source>コード診断</source>
        <translation>Check codes</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>チートコード</source>
        <translation>Cheat Code</translation>
    </message>
    <message>
        <source>診断</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>選択したコードを推定した種類で保存</source>
        <translation>Store selected codes in their likely family</translation>
    </message>
    <message>
        <source>CodeBreaker のコードを復号して保存</source>
        <translation>Store CodeBreaker codes decrypted</translation>
    </message>
</context>
<context>
    <name>morvane::gui::TCodeMemoForm</name>
    <message>
        <source>コード</source>
        <translation>Code Box</translation>
    </message>
</context>
<context>
    <name>morvane::gui::TMainForm</name>
    <message>
        <source>アドレス：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>データ：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>データ基数</source>
        <translation>Data radix</translation>
    </message>
    <message>
        <source>2進数</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>10進数</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>16進数</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>コメント：</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>選択中のタイプ</source>
        <translation>Current type</translation>
    </message>
    <message>
        <source>選択中の列数</source>
        <translation>Current row</translation>
    </message>
    <message>
        <source>コードの総数</source>
        <translation>Total codes</translation>
    </message>
    <message>
        <source>列の総数</source>
        <translation>Total rows</translation>
    </message>
    <message>
        <source>コードを別ウィンドウで表示</source>
        <translation>Show the code box in a window of its own</translation>
    </message>
    <message>
        <source>コードとコメントの欄をそれぞれ分けて入力</source>
        <translation>Enter codes and comments in separate boxes</translation>
    </message>
    <message>
        <source>コード欄にコードとコメントをまとめて入力</source>
        <translation>Enter codes and comments together in the code box</translation>
    </message>
    <message>
        <source>検索文字列</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>置換文字列</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>チートを入力(&amp;I)</source>
        <translation>Enter &amp;Cheat</translation>
    </message>
    <message>
        <source>コードを入力(&amp;O)</source>
        <translation>Enter C&amp;odes</translation>
    </message>
    <message>
        <source>コード欄のコードを入力 (%1)</source>
        <translation>Enter the codes of the code box (%1)</translation>
    </message>
</context>
<context>
    <name>morvane::gui::TRadixTransform</name>
    <message>
        <source>基数変換</source>
        <translation>Radix Converter</translation>
    </message>
    <message>
        <source>2進数</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>10進数</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>16進数</source>
        <translation>Hex</translation>
    </message>
</context>
<context>
    <name>morvane::gui::TSearchDataInputForm</name>
    <message>
        <source>改造コードの検索結果入力支援</source>
        <translation>Search Result Assistant</translation>
    </message>
    <message>
        <source>データ部</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>古い値</source>
        <translation>Old value</translation>
    </message>
    <message>
        <source>新しい値</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>指定値</source>
        <translation>Given value</translation>
    </message>
    <message>
        <source>取得法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>簡易</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>探索</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>探索範囲：</source>
        <translation>Scan range:</translation>
    </message>
    <message>
        <source>指定値：</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>コードの検索結果を取得</source>
        <translation>Get Search Results</translation>
    </message>
    <message>
        <source>検索結果の探索を中断</source>
        <translation>Stop the Scan</translation>
    </message>
    <message>
        <source>リストをコード欄に出力</source>
        <translation>Add to Code Box</translation>
    </message>
</context>
</TS>
