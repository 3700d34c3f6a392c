// The office corpus: flat OpenDocument files (a text, a spreadsheet and a presentation) that hold
// every value the office backend's tests read back after LibreOffice stored them as .doc, .xls
// and .ppt. Kept as the documents' own text so that what the office reads is plain to see.

#include "tools/content/OfficeCorpus.h"

#include <fstream>

namespace content {

namespace {

// The text: B5 (JIS) paper with 1.5 cm and 1.2 cm margins, a centred header, a page number in
// the footer, a blue italic 黑体 title, body paragraphs with a hanging indent of 2 characters,
// exact 15 pt lines and half a line before and after, a 楷体 12 pt paragraph, a two-column
// section, a paragraph of mixed sizes, a floating text box, and a 6 x 6 table with B6:F6
// merged, red double borders, a green fill and a formula field over the cells above.
const char kText[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>
 <style:font-face style:name="黑体" svg:font-family="黑体"/>
 <style:font-face style:name="楷体" svg:font-family="楷体"/>
 <style:font-face style:name="宋体" svg:font-family="宋体"/>
 <style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'"/>
</office:font-face-decls>
<office:styles>
 <style:default-style style:family="paragraph"><style:text-properties style:font-name="Times New Roman" fo:font-size="10.5pt" style:font-name-asian="宋体" style:font-size-asian="10.5pt"/></style:default-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="18.2cm" fo:page-height="25.7cm" fo:margin-top="1.5cm" fo:margin-bottom="1.5cm" fo:margin-left="1.2cm" fo:margin-right="1.2cm"/><style:header-style/><style:footer-style/></style:page-layout>
 <style:style style:name="Title" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/><style:text-properties style:font-name="黑体" fo:font-size="16pt" fo:color="#0000ff" fo:font-style="italic" style:font-name-asian="黑体" style:font-size-asian="16pt" style:font-style-asian="italic"/></style:style>
 <style:style style:name="Body" style:family="paragraph"><style:paragraph-properties fo:text-align="justify" fo:text-indent="-0.741cm" fo:margin-left="0.741cm" style:line-height-at-least="" fo:line-height="15pt" fo:margin-top="6pt" fo:margin-bottom="6pt"/></style:style>
 <style:style style:name="Body3" style:family="paragraph" style:parent-style-name="Body"><style:text-properties style:font-name="楷体" fo:font-size="12pt" style:font-name-asian="楷体" style:font-size-asian="12pt"/></style:style>
 <style:style style:name="T14" style:family="text"><style:text-properties fo:font-size="14pt" style:font-size-asian="14pt"/></style:style>
 <style:style style:name="Center" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="Sect2" style:family="section"><style:section-properties><style:columns fo:column-count="2" fo:column-gap="0.5cm"/></style:section-properties></style:style>
 <style:style style:name="Tbl" style:family="table"><style:table-properties style:width="12cm" table:align="center"/></style:style>
 <style:style style:name="Col" style:family="table-column"><style:table-column-properties style:column-width="2cm"/></style:style>
 <style:style style:name="Row" style:family="table-row"><style:table-row-properties style:row-height="0.6cm"/></style:style>
 <style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties style:vertical-align="middle" fo:border="0.5pt double #ff0000"/></style:style>
 <style:style style:name="Green" style:family="table-cell"><style:table-cell-properties style:vertical-align="middle" fo:background-color="#008000" fo:border="0.5pt double #ff0000"/></style:style>
 <style:style style:name="fr1" style:family="graphic"><style:graphic-properties style:wrap="left" fo:background-color="#ffff00" draw:fill="solid" draw:fill-color="#ffff00" fo:border="2.5pt solid #ff0000" style:horizontal-pos="from-left" style:horizontal-rel="page-content" style:vertical-pos="from-top" style:vertical-rel="page-content" fo:margin-top="0.3cm" fo:margin-bottom="0.3cm"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">
 <style:header><text:p text:style-name="Center">考试通知</text:p></style:header>
 <style:footer><text:p text:style-name="Center"><text:page-number text:select-page="current">1</text:page-number></text:p></style:footer>
</style:master-page></office:master-styles>
<office:body><office:text>
<text:p text:style-name="Title">大海里的核燃料</text:p>
<text:p text:style-name="Body">海水中含有大量的铀，这是第二段的文字。<draw:frame draw:style-name="fr1" draw:name="Frame1" text:anchor-type="paragraph" svg:x="4cm" svg:y="5cm" svg:width="4.2cm" draw:z-index="0"><draw:text-box fo:min-height="3.15cm"><text:p text:style-name="Center">现代科学</text:p></draw:text-box></draw:frame></text:p>
<text:p text:style-name="Body3">第三段是楷体小四号的文字。</text:p>
<text:section text:style-name="Sect2" text:name="S2"><text:p text:style-name="Body">分栏的第四段文字，分为两栏显示的内容。</text:p></text:section>
<text:p text:style-name="Body">第五段<text:span text:style-name="T14">混合</text:span></text:p>
<table:table table:name="T1" table:style-name="Tbl"><table:table-column table:style-name="Col" table:number-columns-repeated="6"/>
 <table:table-row table:style-name="Row"><table:table-cell table:style-name="Cell"><text:p text:style-name="Center">姓名</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p text:style-name="Center">语文</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p>数学</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p>物理</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p>化学</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p>英语</text:p></table:table-cell></table:table-row>
 <table:table-row table:style-name="Row"><table:table-cell table:style-name="Cell"><text:p>a</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p>1</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell" office:value-type="float" office:value="5"><text:p>5</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell></table:table-row>
 <table:table-row table:style-name="Row"><table:table-cell table:style-name="Cell"><text:p>b</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p>2</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell" office:value-type="float" office:value="6"><text:p>6</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell></table:table-row>
 <table:table-row table:style-name="Row"><table:table-cell table:style-name="Cell"><text:p>c</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p>3</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell" office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell></table:table-row>
 <table:table-row table:style-name="Row"><table:table-cell table:style-name="Cell"><text:p>总计</text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell><table:table-cell table:style-name="Cell"><text:p><text:table-formula text:formula="ooow:sum &lt;E2:E4&gt;" text:display="value">18</text:table-formula></text:p></table:table-cell><table:table-cell table:style-name="Cell"><text:p/></table:table-cell></table:table-row>
 <table:table-row table:style-name="Row"><table:table-cell table:style-name="Cell"><text:p>评价</text:p></table:table-cell><table:table-cell table:style-name="Green" table:number-columns-spanned="5"><text:p>良好</text:p></table:table-cell><table:covered-table-cell/><table:covered-table-cell/><table:covered-table-cell/><table:covered-table-cell/></table:table-row>
</table:table>
<text:p>末段</text:p>
</office:text></office:body></office:document>
)xml";

// The spreadsheet: a 23.25 pt row, a product formula, DATE and CY values, "0.00_ ", a text
// number, a Boolean, an error, a green-filled red bold header with thin green borders, a merged
// and centred block, a narrow first column, a line chart with title and legend, an automatic
// filter ">15" / ">40" and a pivot table asked for at A18.
const char kSpreadsheet[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:chart="urn:oasis:names:tc:opendocument:xmlns:chart:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:font-face-decls>
 <style:font-face style:name="仿宋" svg:font-family="仿宋"/>
 <style:font-face style:name="宋体" svg:font-family="宋体"/>
</office:font-face-decls>
<office:styles>
 <number:date-style style:name="Ndate"><number:year number:style="long"/><number:text>-</number:text><number:month/><number:text>-</number:text><number:day/></number:date-style>
 <number:currency-style style:name="Ncy"><number:currency-symbol number:language="zh" number:country="CN">￥</number:currency-symbol><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:currency-style>
 <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/><number:text> </number:text></number:number-style>
</office:styles>
<office:automatic-styles>
 <style:style style:name="co1" style:family="table-column"><style:table-column-properties style:column-width="0.503cm"/></style:style>
 <style:style style:name="co2" style:family="table-column"><style:table-column-properties style:column-width="2.258cm"/></style:style>
 <style:style style:name="ro1" style:family="table-row"><style:table-row-properties style:row-height="0.452cm" style:use-optimal-row-height="false"/></style:style>
 <style:style style:name="ro2" style:family="table-row"><style:table-row-properties style:row-height="23.25pt" style:use-optimal-row-height="false"/></style:style>
 <style:style style:name="ta1" style:family="table"><style:table-properties table:display="true"/></style:style>
 <style:style style:name="cDate" style:family="table-cell" style:data-style-name="Ndate"/>
 <style:style style:name="cCy" style:family="table-cell" style:data-style-name="Ncy"/>
 <style:style style:name="cN2" style:family="table-cell" style:data-style-name="N2"/>
 <style:style style:name="cHead" style:family="table-cell"><style:table-cell-properties fo:background-color="#008000" fo:border="0.74pt solid #008000"/><style:text-properties fo:color="#ff0000" style:font-name="仿宋" fo:font-size="18pt" fo:font-weight="bold" style:font-name-asian="仿宋" style:font-size-asian="18pt" style:font-weight-asian="bold"/></style:style>
 <style:style style:name="cBox" style:family="table-cell"><style:table-cell-properties fo:border="0.74pt solid #008000"/></style:style>
 <style:style style:name="cMerge" style:family="table-cell"><style:table-cell-properties style:vertical-align="middle"/><style:paragraph-properties fo:text-align="center"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet>
<table:table table:name="Sheet1" table:style-name="ta1">
 <table:shapes><draw:frame draw:z-index="0" draw:name="图表 1" svg:width="10cm" svg:height="6cm" svg:x="1cm" svg:y="3cm"><draw:object draw:notify-on-update-of-ranges="Sheet1.A1:Sheet1.C3"><office:document office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.chart">
<office:automatic-styles><style:style style:name="ch1" style:family="chart"><style:chart-properties chart:symbol-type="none"/></style:style></office:automatic-styles>
<office:body><office:chart><chart:chart svg:width="10cm" svg:height="6cm" chart:class="chart:line">
<chart:title><text:p>电脑硬件状态图</text:p></chart:title>
<chart:legend chart:legend-position="end" svg:x="9cm" svg:y="2cm"/>
<chart:plot-area table:cell-range-address="Sheet1.A1:Sheet1.C3" chart:data-source-has-labels="both">
<chart:axis chart:dimension="x" chart:name="primary-x"><chart:categories table:cell-range-address="Sheet1.A2:Sheet1.A3"/></chart:axis>
<chart:axis chart:dimension="y" chart:name="primary-y"/>
<chart:series chart:style-name="ch1" chart:values-cell-range-address="Sheet1.B2:Sheet1.B3" chart:label-cell-address="Sheet1.B1" chart:class="chart:line"><chart:data-point chart:repeated="2"/></chart:series>
<chart:series chart:style-name="ch1" chart:values-cell-range-address="Sheet1.C2:Sheet1.C3" chart:label-cell-address="Sheet1.C1" chart:class="chart:line"><chart:data-point chart:repeated="2"/></chart:series>
</chart:plot-area>
<table:table table:name="local-table"><table:table-header-columns><table:table-column/></table:table-header-columns><table:table-columns><table:table-column table:number-columns-repeated="2"/></table:table-columns><table:table-header-rows><table:table-row><table:table-cell><text:p/></table:table-cell><table:table-cell office:value-type="string"><text:p>单价</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>数量</text:p></table:table-cell></table:table-row></table:table-header-rows><table:table-rows><table:table-row><table:table-cell office:value-type="string"><text:p>CPU</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="10"><text:p>10</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="20"><text:p>20</text:p></table:table-cell></table:table-row><table:table-row><table:table-cell office:value-type="string"><text:p>内存</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="30"><text:p>30</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="40"><text:p>40</text:p></table:table-cell></table:table-row></table:table-rows></table:table>
</chart:chart></office:chart></office:body></office:document></draw:object></draw:frame></table:shapes><table:table-column table:style-name="co1"/><table:table-column table:style-name="co2" table:number-columns-repeated="6"/>
 <table:table-row table:style-name="ro1"><table:table-cell office:value-type="string"><text:p>名称</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>单价</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>数量</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>金额</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>日期</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>工资</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>平均</text:p></table:table-cell></table:table-row>
 <table:table-row table:style-name="ro2"><table:table-cell office:value-type="string"><text:p>CPU</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="10"><text:p>10</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="20"><text:p>20</text:p></table:table-cell><table:table-cell table:formula="of:=[.B2]*[.C2]" office:value-type="float" office:value="200"><text:p>200</text:p></table:table-cell><table:table-cell table:style-name="cDate" office:value-type="date" office:date-value="1991-01-01"><text:p>1991-01-01</text:p></table:table-cell><table:table-cell table:style-name="cCy" office:value-type="currency" office:currency="CNY" office:value="1234.5"><text:p>￥1,234.50</text:p></table:table-cell><table:table-cell table:style-name="cN2" table:formula="of:=AVERAGE([.B2:.D2])" office:value-type="float" office:value="76.6666666666667"><text:p>76.67 </text:p></table:table-cell></table:table-row>
 <table:table-row table:style-name="ro1"><table:table-cell office:value-type="string"><text:p>内存</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="30"><text:p>30</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="40"><text:p>40</text:p></table:table-cell><table:table-cell table:formula="of:=[.B3]*[.C3]" office:value-type="float" office:value="1200"><text:p>1200</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>0301</text:p></table:table-cell><table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>TRUE</text:p></table:table-cell><table:table-cell table:formula="of:=1/0" office:value-type="string" office:string-value=""><text:p>#DIV/0!</text:p></table:table-cell></table:table-row>
 <table:table-row table:style-name="ro1"><table:table-cell table:style-name="cHead" office:value-type="string"><text:p>表头</text:p></table:table-cell><table:table-cell table:style-name="cBox"/><table:table-cell table:style-name="cMerge" table:number-columns-spanned="2" table:number-rows-spanned="2" office:value-type="string"><text:p>合并</text:p></table:table-cell><table:covered-table-cell/><table:table-cell table:number-columns-repeated="3"/></table:table-row>
 <table:table-row table:style-name="ro1"><table:table-cell table:style-name="cBox"/><table:table-cell table:style-name="cBox"/><table:covered-table-cell table:number-columns-repeated="2"/><table:table-cell table:number-columns-repeated="3"/></table:table-row>
</table:table>
<table:table table:name="Sheet3"><table:table-column table:number-columns-repeated="4"/>
<table:table-row><table:table-cell office:value-type="string"><text:p>名称</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>种类</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>产量</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>价格</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>甲</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>水果</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="10"><text:p>10</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="50"><text:p>50</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>乙</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>蔬菜</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="20"><text:p>20</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="60"><text:p>60</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>甲</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>蔬菜</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="30"><text:p>30</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="70"><text:p>70</text:p></table:table-cell></table:table-row>
</table:table>
<table:table table:name="Sheet4"><table:table-column/><table:table-row><table:table-cell/></table:table-row></table:table>
<table:database-ranges><table:database-range table:name="__Anonymous_Sheet_DB__1" table:target-range-address="Sheet3.A1:Sheet3.D4" table:display-filter-buttons="true"><table:filter><table:filter-and><table:filter-condition table:field-number="2" table:value="15" table:operator="&gt;"/><table:filter-condition table:field-number="3" table:value="40" table:operator="&gt;"/></table:filter-and></table:filter></table:database-range></table:database-ranges>
<table:data-pilot-tables><table:data-pilot-table table:name="数据透视表1" table:target-range-address="Sheet4.A18:Sheet4.D22" table:buttons="Sheet4.A18"><table:source-cell-range table:cell-range-address="Sheet3.A1:Sheet3.D4"/>
<table:data-pilot-field table:source-field-name="名称" table:orientation="row"/>
<table:data-pilot-field table:source-field-name="种类" table:orientation="column"/>
<table:data-pilot-field table:source-field-name="产量" table:orientation="data" table:function="sum"/>
<table:data-pilot-field table:source-field-name="" table:is-data-layout-field="true" table:orientation="column"/>
</table:data-pilot-table></table:data-pilot-tables>
</office:spreadsheet></office:body></office:document>
)xml";

// The presentation: Letter paper upright, a master with a gradient, slide 1 without the master's
// shapes, with a 楷体 48 pt bold text box, a link to slide 3, a "下一张" box that goes to the next
// slide, blinds (by paragraph, horizontal) and a fly-in from the left, a wipe transition; slide 2
// with its own background and a 宋体 36 pt WordArt.
const char kPresentation[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:smil="urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0" xmlns:anim="urn:oasis:names:tc:opendocument:xmlns:animation:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" xmlns:dom="http://www.w3.org/2001/xml-events" xmlns:draw3d="urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:font-face-decls><style:font-face style:name="楷体" svg:font-family="楷体"/><style:font-face style:name="宋体" svg:font-family="宋体"/></office:font-face-decls>
<office:styles>
 <draw:gradient draw:name="sunset" draw:style="linear" draw:start-color="#000082" draw:end-color="#ff9933" draw:angle="0" draw:border="0%"/>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="19.05cm" fo:page-height="25.4cm" style:print-orientation="portrait"/></style:page-layout>
 <style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties presentation:transition-type="automatic" smil:type="barWipe" smil:subtype="topToBottom" presentation:transition-speed="slow" presentation:background-objects-visible="false" presentation:background-visible="true"/></style:style>
 <style:style style:name="dp2" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="#ff0000" smil:type="irisWipe" smil:subtype="rectangle" smil:direction="reverse" presentation:transition-speed="medium"/></style:style>
 <style:style style:name="dpm" style:family="drawing-page"><style:drawing-page-properties draw:fill="gradient" draw:fill-gradient-name="sunset"/></style:style>
 <style:style style:name="grArt" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#3465a4"/><style:text-properties style:font-name="宋体" style:font-name-asian="宋体" fo:font-size="36pt" style:font-size-asian="36pt"/></style:style>
 <style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="none"/></style:style>
 <style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-family="Times New Roman" style:font-name-asian="楷体" fo:font-size="48pt" style:font-size-asian="48pt" fo:font-weight="bold" style:font-weight-asian="bold"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="PM1" draw:style-name="dpm"/></office:master-styles>
<office:body><office:presentation>
<draw:page draw:name="page1" draw:style-name="dp1" draw:master-page-name="Default" draw:id="pg1">
 <draw:frame draw:name="" draw:id="id1" draw:style-name="gr1" svg:width="15cm" svg:height="3cm" svg:x="2cm" svg:y="2cm"><draw:text-box><text:p text:style-name="P1">讲文明 树新风</text:p></draw:text-box></draw:frame>
 <draw:custom-shape draw:id="id2" draw:style-name="gr1" svg:width="8cm" svg:height="2cm" svg:x="2cm" svg:y="8cm"><text:p><text:a xlink:href="#page3">第三页</text:a></text:p><draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:type="rectangle"/></draw:custom-shape>
 <draw:custom-shape draw:id="id3" draw:style-name="gr1" svg:width="4cm" svg:height="2cm" svg:x="2cm" svg:y="12cm"><text:p>下一张</text:p><office:event-listeners><presentation:event-listener script:event-name="dom:click" xmlns:script="urn:oasis:names:tc:opendocument:xmlns:script:1.0" presentation:action="next-page"/></office:event-listeners><draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:type="rectangle"/></draw:custom-shape>
 <anim:par presentation:node-type="timing-root"><anim:seq presentation:node-type="main-sequence">
  <anim:par smil:begin="next"><anim:par smil:begin="0s"><anim:par smil:begin="0s" smil:fill="hold" presentation:node-type="on-click" presentation:preset-class="entrance" presentation:preset-id="ooo-entrance-venetian-blinds" presentation:preset-sub-type="horizontal">
   <anim:iterate smil:targetElement="id1" anim:iterate-type="by-paragraph" anim:iterate-interval="0.5s"><anim:transitionFilter smil:dur="0.5s" smil:type="blindsWipe" smil:subtype="vertical"/></anim:iterate>
  </anim:par></anim:par></anim:par>
  <anim:par smil:begin="next"><anim:par smil:begin="0s"><anim:par smil:begin="0s" smil:fill="hold" presentation:node-type="on-click" presentation:preset-class="entrance" presentation:preset-id="ooo-entrance-fly-in" presentation:preset-sub-type="from-left">
   <anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:targetElement="id2" smil:attributeName="visibility" smil:to="visible"/>
   <anim:animate smil:dur="0.5s" smil:fill="hold" smil:targetElement="id2" smil:attributeName="x" smil:values="0-width/2;x" smil:keyTimes="0;1" presentation:additive="base"/>
   <anim:animate smil:dur="0.5s" smil:fill="hold" smil:targetElement="id2" smil:attributeName="y" smil:values="y;y" smil:keyTimes="0;1" presentation:additive="base"/>
  </anim:par></anim:par></anim:par>
 </anim:seq></anim:par>
</draw:page>
<draw:page draw:name="page2" draw:style-name="dp2" draw:master-page-name="Default" draw:id="pg2">
 <draw:custom-shape draw:id="id4" draw:style-name="grArt" svg:width="12cm" svg:height="3cm" svg:x="2cm" svg:y="2cm"><text:p>环保</text:p><draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:text-areas="0 0 21600 21600" draw:text-path="true" draw:text-path-mode="shape" draw:text-path-scale="shape" draw:type="fontwork-plain-text" draw:enhanced-path="M 0 0 L 21600 0 M 0 21600 L 21600 21600 N"/></draw:custom-shape>
</draw:page>
<draw:page draw:name="page3" draw:style-name="dp1" draw:master-page-name="Default" draw:id="pg3"/>
</office:presentation></office:body></office:document>
)xml";

bool Write(const std::filesystem::path& file, const char* text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

}  // namespace

std::string WriteOfficeCorpus(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!Write(dir / "office-cases.fodt", kText) ||
        !Write(dir / "office-cases.fods", kSpreadsheet) ||
        !Write(dir / "office-cases.fodp", kPresentation)) {
        return "cannot write the office corpus into " + dir.string();
    }
    return "";
}

}  // namespace content
